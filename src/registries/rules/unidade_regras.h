#pragma once
// The business-unit rules: which NFS-e option groups a provider shows, the
// order of the municipal service list, the municipal tax codes of a CNAE,
// the checks and automatic flags of a save, the audit of the NFS-e fields,
// the sealed credentials and the guarded deletion of a unit.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

// The search of the units: every filled text a prefix of its column (the
// invoice number's as text), the status "Ativo" / "Inativo" (anything else:
// both), the order by the radio chosen.
struct FiltroUnidades {
    QString codigo, notaF, descricao, cnpj, razao, cidade, uf;
    QString status;
};
db::SqlCondition CondicaoStatusUnidade(const QString& status);
db::SqlCondition CondicaoPesquisaUnidades(const FiltroUnidades& f);

// An association of launch type, NFS-e service and CNAE is saved only with
// at least one of the three chosen.
bool AssociacaoTemEscolha(const db::RecordSet& assoc);

// The option groups of the "Outras Configurações" tab a provider shows.
struct GruposNFSe {
    bool naturezaPadrao = false;  // Recife, BHISS
    bool naturezaLista2 = false;  // Abaco, ISSDigital
    bool naturezaSP = false;      // Prodam
    bool naturezaDSF = false;     // IssDSF
    bool regimePadrao = true;     // all but IssDSF
    bool regimeDSF = false;       // IssDSF
    bool optanteSP = false;       // Prodam
    bool optantePadrao = true;    // optante and both incentives, all but Prodam
    bool senhaHabilitada = true;  // access password and secret phrase, all but IssDSF
};
GruposNFSe GruposDoProvedor(const QString& provedor);

// "Optante por S/ ISS" applies to the regime 3 ("Sociedade de
// Profissionais") of the standard regime group only.
bool OptanteSemIssAplicavel(const QVariant& regime, const GruposNFSe& grupos);

// The sort key of a municipal service code: one character "0"+c+".00", two
// c+".00", four "0"+c, anything else unchanged.
QString NormalizaCodigoServico(const QString& codigo);

// The municipal tax codes (CTISS) of a CNAE, the filled ones of
// Codigo_Tributacao to Codigo_Tributacao4 of rirod_cnae, in that order.
QStringList CarregaCodigosTributacaoCNAE(db::Database& db, const QString& cnae);

// The save's NFS-e issuer check of a unit that uses its own data
// automatically (usar_rps_automatico): CNPJ filled, municipal registration
// filled, CNPJ valid; the first failure warns and answers false.
bool ConsisteEmissorNFSe(const db::RecordSet& unidade);

// With the parameter "NFS-e por unidade": when no other unit uses its own
// rates the unit gets usar_rps_automatico; when no other unit uses its data
// automatically, it gets usar_aliquota_unidade.
void MarcaNFSePorUnidade(db::Database& db, db::RecordSet& unidade);

// One audited change of an NFS-e field: label, new and old text.
struct AlteracaoUnidade {
    QString rotulo;
    QString novo;
    QString anterior;
};
// The audited fields whose text differs from the loaded value (null counts
// as empty; inativo as "Sim"/"Não").
QList<AlteracaoUnidade> AlteracoesAuditadas(const db::RecordSet& unidade);

// The credential columns, kept sealed, and their labels for the audit.
struct CampoSegredo {
    const char* campo;
    const char* rotulo;
};
const QList<CampoSegredo>& CamposSegredo();
// The opened credential of a unit (for the NFS-e sending code); empty when
// none is stored. Throws crypto::SecretError when it cannot be opened.
QString SegredoUnidade(db::Database& db, const QString& unidade, const QString& campo);

// The unit's own detail tables keyed by its code (deleted with it).
QStringList TabelasProprias();
// The tables other than the unit's own detail lists whose listed column
// (Rirod_LinksRel) holds the unit code.
QStringList TabelasQueUsamUnidade(db::Database& db, const QString& codigo);
// Deletes the unit with its service associations, its holidays and its
// sector links, in one transaction.
void ApagaUnidade(db::Database& db, const QString& codigo);

} // namespace lavrix::registries
