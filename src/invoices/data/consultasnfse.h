#pragma once
// The small questions every NFS-e operation asks of the database: the NFS-e
// number of an invoice and the invoice of an NFS-e, the invoice's newest
// lot, the provider of a municipality, the service text of an entry type,
// whether a receivable is already invoiced or an invoice's slip paid, and
// the invoice's observation with the issuer's partners. Every value is bound;
// codes are compared by equality.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QString>
#include <QStringList>

namespace lavrix::invoices {

// The invoice's Numero_NFSE; empty for a blank number or no invoice.
QString NumeroNFSeNota(db::Database& db, const QString& numero);
// The invoice holding that NFS-e number and verification code; empty when none.
QString BuscaNotaPorNFSe(db::Database& db, const QString& nfse, const QString& codVerificacao);

struct SituacaoLoteNotaFiscal {
    QString situacao = QStringLiteral("0");  // "0": no lot, or a lot without situation
    QString protocolo;
};
// The lot with the highest codigo holding the invoice.
SituacaoLoteNotaFiscal SituacaoLoteNota(db::Database& db, const QString& numero);

// The provider serving an IBGE municipality code, from Rirod_NFSe_Provedor;
// Nova Lima answers "Abaco" while novaLima204 is on. "Nenhum" for an unknown
// or non-numeric code.
QString RetornaProvedorNFSe(db::Database& db, const QString& codigoMunicipio, bool novaLima204);

// The service text of the unit's association whose entry-type code is a
// prefix of the entry type (a group code "01." covers "01.02"); among several
// the one with the lowest codigo. With mostra_valor_cpr and a value above 0,
// " - R$ " and the value in Brazilian format follow. Empty when none applies.
QString DescricaoServicoTipoLan(db::Database& db, const QString& unidade, const QString& tipoLan, Currency valor);

// The receivable is an item of an invoice neither cancelled (Status 2, 3)
// nor with its RPS cancelled (rps_Status 2, 4; NULL as 0).
bool CPREmNotaFiscalAtiva(db::Database& db, qint64 cprIdent);
// A receivable of one of the invoices has a paid slip (situacao 3).
bool NFPossuiBoletoPago(db::Database& db, const QStringList& notas);

// The invoice's Obs; with socios and when its unit exists, followed by " - "
// and the unit's Rps_Socios. Empty for an invoice that does not exist.
QString ObservacaoNotaSocios(db::Database& db, const QString& numero, bool socios);

} // namespace lavrix::invoices
