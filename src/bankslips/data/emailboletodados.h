#pragma once
// The statements of a slip's e-mail: the sender texts of the mail
// configuration without unit, the slip's payer and values, its service
// invoices, the document numbers of its receivables and the stored
// documents of its receivables and invoices.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace lavrix::bankslips {

// The slip texts of one mail configuration row.
struct TextosConfigEmail {
    QString assunto;   // assunto_boleto
    QString mensagem;  // mensagem_boleto
    QString emitente;  // nome_emitente
};
// The first row (lowest code) of the user without unit, then of all users
// without unit.
std::optional<TextosConfigEmail> LeTextosEmailSemUnidade(db::Database& db, const QString& usuario);

// What a slip's e-mail shows of the slip.
struct BoletoEmail {
    int codigo = 0;
    QString conta;           // codigo_conta_bancaria
    QString nomeSacado;
    QString cpfCnpjSacado;
    QString emailSacado;
    QString nossoNumero;
    QString numDoc;
    QDateTime vencimento;
    Currency valorBoleto;
    Currency jurosManual;
    int layoutImpressao = 0; // 0 standard, 1 delivery, 2 booklet
    int situacao = 0;
};
std::optional<BoletoEmail> LeBoletoEmail(db::Database& db, int boleto);

// A service invoice of the slip as its e-mail uses it.
struct NotaEmailBoleto {
    QString numero;
    QString numeroNFSe;
    QString rps;
    QString protocolo;
    QDateTime vencimento;
    Currency valor;
    QString linkXml;         // LinkXMLNotazz
    bool xmlGuardado = false;
};
// The invoices of the slip's receivables with a value and status 0 or 1,
// oldest first.
QList<NotaEmailBoleto> LeNotasDoBoleto(db::Database& db, int boleto);

// The document numbers of the receivables linked to the slip, then of the
// receivables of its linked invoices.
QStringList LeNumDocsDoBoleto(db::Database& db, int boleto);

// A stored document to attach.
struct DocumentoGEDBoleto {
    int id = 0;
    QString link;
    int versao = 0;
    QString nick;
};
// The receivables linked to the slips, or (none linked) those of their
// linked invoices.
QList<int> LeCPRsDosBoletos(db::Database& db, const QList<int>& boletos);
// The stored documents of the receivables linked to the slips.
QList<DocumentoGEDBoleto> LeDocumentosCPRDosBoletos(db::Database& db, const QList<int>& boletos);
// The stored expense documents linked to those of the receivables that
// bill expenses not cancelled.
QList<DocumentoGEDBoleto> LeDocumentosDebiteDasCPRs(db::Database& db, const QList<int>& cprs);
// The stored documents of the receivables of the slips' linked invoices.
QList<DocumentoGEDBoleto> LeDocumentosCPRDasNFsDosBoletos(db::Database& db, const QList<int>& boletos);

// Every business unit (code, description) by description.
QList<std::pair<QString, QString>> LeUnidadesEnvio(db::Database& db);

} // namespace lavrix::bankslips
