#pragma once
// The texts of a slip's e-mail: the slip placeholders, the service-invoice
// block "{DADOSNF}" … "{/DADOSNF}" with its placeholders, and the default
// bodies. Lines are separated by a single carriage return.
#include "bankslips/data/emailboletodados.h"

#include <QString>

namespace lavrix::bankslips {

// The slip placeholders, each replaced wherever it stands (case
// sensitive), in this order: "{NOMESACADO}", "{CPFCNPJSACADO}",
// "{NOSSONUMERO}", "{NUMERODOCUMENTO}", "{DATAVENCIMENTO}", "{VALORBOLETO}"
// (without the manual interest) and "{EMPRESAEMITENTE}".
QString SubstituiCamposBoleto(const QString& texto, const BoletoEmail& b, const QString& emitente);
// "{NF-NUMERO}", "{NF-RPS}" and "{NF-PROTOCOLO}".
QString SubstituiCamposNF(const QString& texto, const NotaEmailBoleto& n);

// A block runs from "{DADOSNF}" to the first "{/DADOSNF}" after it; a
// marker without its partner is ordinary text.
// The first block, markers included; empty when the text has none.
QString BlocoNF(const QString& texto);
// The text without its blocks (markers and content).
QString RemoveBlocoNF(const QString& texto);
// The text with the markers of its blocks dropped and their content kept.
QString RemoveMarcadoresNF(const QString& texto);

// "Segue o boleto em anexo com vencimento " … with the manual interest.
QString CorpoPadraoBoleto(const BoletoEmail& b);
// "Segue a NFSe de número " … with the due date and value when present.
QString CorpoPadraoNFSe(const NotaEmailBoleto& n);

} // namespace lavrix::bankslips
