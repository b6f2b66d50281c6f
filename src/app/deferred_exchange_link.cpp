/*
 * Loads the exchange link from a shared module on the first request and forwards every later
 * request to it. When the module or its entry point is missing, each request is answered
 * asynchronously with a no-connection outcome.
 */
#include "app/deferred_exchange_link.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>

namespace pelorix {

namespace {

using NewLink = ExchangeLink* (*)();

} // namespace

QString networkModuleFile() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/modules/pelorix_network.so");
}

DeferredExchangeLink::DeferredExchangeLink(QString moduleFile)
    : moduleFile_(std::move(moduleFile)) {}

DeferredExchangeLink::~DeferredExchangeLink() = default;

// Loading is tried once only: a failed load is not retried, so link_ stays empty for the rest of
// the run.
ExchangeLink* DeferredExchangeLink::loaded() {
    if (!tried_) {
        tried_ = true;
        // The module stays loaded for the rest of the run: its link lives until the program ends.
        QLibrary module(moduleFile_);
        // resolve gives null when the file or the symbol is missing, leaving link_ empty.
        if (auto make = reinterpret_cast<NewLink>(module.resolve("pelorixNewExchangeLink")))
            link_.reset(make());
    }
    return link_.get();
}

void DeferredExchangeLink::get(const std::string& address, Received received, Done done) {
    if (ExchangeLink* link = loaded())
        return link->get(address, std::move(received), std::move(done));
    // Answered from the event loop, so `done` never runs before get has returned.
    QTimer::singleShot(0, [done = std::move(done)] {
        done(ExchangeAnswer{ExchangeAnswer::Outcome::NoConnection, 0, {}, {}});
    });
}

// Before any load, or after one that failed, there is nothing to cancel.
void DeferredExchangeLink::cancel() {
    if (link_) link_->cancel();
}

} // namespace pelorix
