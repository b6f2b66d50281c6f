#include "network/qt_exchange_link.h"

#include <QtGlobal>

// The one entry the program looks up when the trader first asks the exchange: Qt Network and
// the libraries behind it (TLS, proxies, Kerberos) are loaded with this module then, and cost
// nothing at a start that never fetches.
extern "C" Q_DECL_EXPORT pelorix::ExchangeLink* pelorixNewExchangeLink() {
    return new pelorix::QtExchangeLink();
}
