#pragma once
// What the slip PDF prints for each stored slip: its title, its own
// beneficiary (the slip's business unit, else the account's firm), the
// marks of a cancelled or paid slip, and its barcode; and the PDF's name.
#include "bankslips/data/impressaoboletodados.h"
#include "bankslips/rules/codigobarrasboleto.h"
#include "bankslips/rules/emissaoboleto.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace lavrix::bankslips {

// One slip as the layouts draw it.
struct FichaBoleto {
    int codigo = 0;  // 0 for the test slip
    Titulo titulo;
    Cedente cedente;
    CodigoBarrasBoleto codigo44;
    QString usoBanco;  // the "Uso do Banco" field, when the bank asks for one
    // The discount printed in "(-) Desconto / Abatimento": the typed slips
    // state it; the stored ones leave it to the bank.
    QString descontoImpresso;
};

// The warnings of a print with no id, and with ids of no slip.
QString MensagemSemIdBoleto();
QString MensagemNenhumBoletoImpressao();

// " ( ** BOLETO CANCELADO ** ) " for situation 2, " ( ** BOLETO QUITADO ** ) "
// for 3, else empty.
QString MarcaSituacaoBoleto(int situacao);

// The payer's document as printed: the stored text formatted; a slip with
// an account identifier whose text is neither 11 nor 14 long and is "0000"
// followed by a valid CPF prints that CPF.
QString DocumentoSacadoImpresso(const QString& cpfCnpj, const QString& codigoPrConta);

// The account's assignor with the unit's name, document and address, when
// the slip has a unit (not empty nor "0") that exists; otherwise unchanged.
Cedente CedenteDaUnidade(const Cedente& conta, const QString& unidade, const QHash<QString, UnidadeCedente>& unidades);

// The title of a stored slip (amounts to the cent; the mark on its
// payment place and at the end of its instructions).
Titulo TituloDoBoleto(const BoletoImpresso& b);

// Each slip's page: its title, its own beneficiary, its barcode. Refused
// with the first slip whose barcode cannot be made (the slip id named).
Resultado<QList<FichaBoleto>> MontaFichasBoletos(const ConfiguracaoBoleto& c, const QList<BoletoImpresso>& boletos,
                                                 const QHash<QString, UnidadeCedente>& unidades);

// The PDF's name: "Boleto-Vencimento-dd-MM-yyyy_hhmmss.PDF" for one slip,
// "Boleto" + "ddMMyyyyhhmmss" + ".PDF" for several.
QString NomeArquivoBoletos(int quantidade, const QDate& vencimento, const QDateTime& agora);
// The name in the folder, or with " (2)", " (3)"... before the extension
// when that file exists.
QString CaminhoSemSobrescrever(const QString& pasta, const QString& nome);

// The bank code as the slip prints it, with its check digit: "237-2".
QString CodigoBancoImpresso(int numero);

// The test slip of an account's test settings: a payer, a value, a due date.
FichaBoleto FichaBoletoTeste(const ConfiguracaoBoleto& c, const QDate& hoje, QString* erro);

} // namespace lavrix::bankslips
