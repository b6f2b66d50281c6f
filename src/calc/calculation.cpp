/*
 * Reads figures back from the recorded steps and appends steps that empty the proposal or set the
 * verdict; no step is ever removed from the list.
 */
#include "calc/calculation.h"

#include "base/app_error.h"

namespace pelorix {

const std::string& Calculation::shown(ResultField field) const {
    // Searched from the newest step back, so a field written twice yields its latest text.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (step->kind == ResultStep::Kind::Write && step->field == field) return step->text;
    throw AppError("a figure is read back before it is written");
}

void Calculation::clearProposal() {
    for (ResultField field :
         {ResultField::OptimalYieldPercent, ResultField::OptimalRiskPercent,
          ResultField::PositionLine, ResultField::OptimalRiskMoney, ResultField::OptimalYieldMoney})
        write(field, "");
}

void Calculation::judge(const Verdict& judged) {
    write(ResultField::Comment, verdictText(judged));
    verdict = judged;
}

} // namespace pelorix
