// The invoice gateway's (Notazz) replies: the error test on the text, and
// the columns and state a consultation reply writes into the invoice.
#include "nfse_transmission/rules/textonotazz.h"

#include <QJsonDocument>

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString texto = QString::fromUtf8(bytes);
    (void)nfse_transmission::RespostaErroNotazz(texto);
    (void)nfse_transmission::DataHoraNotazzParaLocal(texto);
    const QJsonDocument d = QJsonDocument::fromJson(bytes);
    if (d.isObject()) (void)nfse_transmission::LeRetornoConsultaNotazz(d.object());
    return 0;
}
