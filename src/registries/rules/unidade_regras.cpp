/*
 * Holds the rules around a business unit: its search conditions, the option groups of each NFS-e
 * provider, the checks and flags applied on saving, the audit of changes, access to sealed
 * credentials and deletion. Functions that take a record set work on the unit being edited, while
 * those that take a database query or change stored rows. Two shared lists keep related functions
 * in step: kDetalhes names the tables that are ignored by the usage check and emptied on deletion,
 * and CamposSegredo names the columns SegredoUnidade agrees to open.
 */
#include "registries/rules/unidade_regras.h"

#include "core/routines/cpfcnpj.h"
#include "platform/crypto/secretbox.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "registries/rules/usoscodigo.h"

namespace lavrix::registries {

namespace {

// Ignores case, so "PRODAM" and "Prodam" select the same groups.
bool eh(const QString& provedor, const char* nome) { return provedor.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; }

// Makes null and the empty string equal, so the audit does not report a change between them.
QString textoUnidade(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return {};
    return v.toString();
}

// The unit's own detail lists: deleted with the unit, never a reason to keep it.
struct Detalhe {
    const char* tabela;
    const char* campo;
};
// An entry added here is both left out of the usage check and deleted by ApagaUnidade. A table
// that should block the deletion must therefore stay out.
constexpr Detalhe kDetalhes[] = {
    {"Rirod_NFSe_Assoc_Servico", "codigo_unidade"},
    {"rirod_FeriadosUnidade", "CodUnidade"},
};

} // namespace

QStringList TabelasProprias()
{
    QStringList t;
    for (const Detalhe& d : kDetalhes) t << QString::fromLatin1(d.tabela);
    return t;
}

// Any status other than the two exact words gives an empty condition, which adds no restriction to
// the search.
db::SqlCondition CondicaoStatusUnidade(const QString& status)
{
    if (status == QLatin1String("Ativo")) return db::SqlCondition::equals(QStringLiteral("inativo"), 0);
    if (status == QLatin1String("Inativo")) return db::SqlCondition::equals(QStringLiteral("inativo"), 1);
    return {};
}

// The filled filters are joined with AND, and empty ones add nothing.
db::SqlCondition CondicaoPesquisaUnidades(const FiltroUnidades& f)
{
    db::SqlCondition c;
    auto prefixo = [&c](const QString& coluna, const QString& texto) {
        if (!texto.isEmpty()) c &= db::SqlCondition::startsWith(coluna, texto);
    };
    prefixo(QStringLiteral("Codigo"), f.codigo);
    // The column is cast so that it can be matched by prefix as text: "12" finds 12, 120 and 1234.
    // The typed text is bound as a parameter, with the wildcard added at its end.
    if (!f.notaF.isEmpty()) c &= db::SqlCondition(QStringLiteral("CAST(NotaF AS VARCHAR(30)) LIKE ?"), {f.notaF + QLatin1Char('%')});
    prefixo(QStringLiteral("Descricao"), f.descricao);
    prefixo(QStringLiteral("CNPJ"), f.cnpj);
    prefixo(QStringLiteral("Razao"), f.razao);
    prefixo(QStringLiteral("Cidade"), f.cidade);
    prefixo(QStringLiteral("UF"), f.uf);
    c &= CondicaoStatusUnidade(f.status);
    return c;
}

// Blanks count as not chosen, as do null values.
bool AssociacaoTemEscolha(const db::RecordSet& assoc)
{
    auto vazio = [&assoc](const char* c) { return assoc.value(QLatin1String(c)).toString().trimmed().isEmpty(); };
    return !(vazio("codigo_servico_nfse") && vazio("codigo_cnae_nfse") && vazio("codigo_tipo_lan"));
}

// A provider that matches no name gets the standard regime and Simples groups and the password
// fields, but none of the nature-of-operation groups.
GruposNFSe GruposDoProvedor(const QString& provedor)
{
    GruposNFSe g;
    g.naturezaPadrao = eh(provedor, "Recife") || eh(provedor, "BHISS");
    g.naturezaLista2 = eh(provedor, "Abaco") || eh(provedor, "ISSDigital");
    g.naturezaSP = eh(provedor, "Prodam");
    // The pairs derived from one flag exclude each other, so exactly one Simples group and one
    // regime group is shown for whatever provider is given.
    g.optanteSP = g.naturezaSP;
    g.optantePadrao = !g.naturezaSP;
    g.naturezaDSF = eh(provedor, "IssDSF");
    g.regimeDSF = g.naturezaDSF;
    g.regimePadrao = !g.naturezaDSF;
    g.senhaHabilitada = !g.naturezaDSF;
    return g;
}

bool OptanteSemIssAplicavel(const QVariant& regime, const GruposNFSe& grupos)
{
    // The regime group matters because the same number 3 may be stored under the IssDSF table,
    // where this option is not offered.
    return grupos.regimePadrao && !regime.isNull() && regime.toInt() == 3;
}

// Pads codes so that sorting them as text follows their numeric order: "2.01" would come after
// "17.01", but "02.01" comes before it. By length, "1" becomes "01.00", "17" becomes "17.00" and
// "1.05" becomes "01.05", while "17.05" already has the full form.
QString NormalizaCodigoServico(const QString& codigo)
{
    switch (codigo.size()) {
    case 1: return QLatin1Char('0') + codigo + QStringLiteral(".00");
    case 2: return codigo + QStringLiteral(".00");
    case 4: return QLatin1Char('0') + codigo;
    default: return codigo;
    }
}

// An empty or unknown CNAE gives an empty list. Only the first row found is read, and equal codes
// in different columns are kept as they are.
QStringList CarregaCodigosTributacaoCNAE(db::Database& db, const QString& cnae)
{
    QStringList codigos;
    if (cnae.isEmpty()) return codigos;
    db::Query q = db.query(QStringLiteral("SELECT Codigo_Tributacao, Codigo_Tributacao2, Codigo_Tributacao3, "
                                          "Codigo_Tributacao4 FROM rirod_cnae WHERE Codigo_CNAE = :c"));
    q.bind(QStringLiteral("c"), cnae);
    q.exec();
    if (q.next())
        for (int i = 0; i < 4; ++i)
            if (const QString c = q.value(i).toString().trimmed(); !c.isEmpty()) codigos << c;
    return codigos;
}

// A null flag reads as 0, so such a unit passes without any check.
bool ConsisteEmissorNFSe(const db::RecordSet& unidade)
{
    if (unidade.value(QStringLiteral("usar_rps_automatico")).toInt() == 0) return true;
    // Emptiness is tested before validity, so a missing CNPJ gets its own message and not the one
    // for an invalid number.
    const QString cnpj = unidade.value(QStringLiteral("CNPJ")).toString().trimmed();
    if (cnpj.isEmpty()) {
        ui::warning(QStringLiteral("Favor preencher O CNPJ do prestador na aba \"Unidade\" !"));
        return false;
    }
    if (unidade.value(QStringLiteral("inscricaom")).toString().trimmed().isEmpty()) {
        ui::warning(QStringLiteral(
            "Favor preencher a Inscrição Municipal do prestador na aba \"NFSe \\ Outras Configurações\" !"));
        return false;
    }
    if (!core::VerificaCPFCNPJ(cnpj)) {
        ui::warning(QStringLiteral("CNPJ da unidade inválido !"));
        return false;
    }
    return true;
}

// Changes only the record set, so the caller must still save it. Flags are only ever switched on
// here: a unit that already has one keeps it even when another unit uses the same option.
void MarcaNFSePorUnidade(db::Database& db, db::RecordSet& unidade)
{
    const QString codigo = unidade.value(QStringLiteral("Codigo")).toString();
    // Counts stored rows of the other units. The edited unit is left out by its code, so its own
    // flags never influence the answer. The column name is put into the text because SQL cannot
    // bind identifiers.
    auto outraUsa = [&](const QString& coluna) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Unidade WHERE %1 = 1 AND Codigo <> :c").arg(coluna),
                         {{QStringLiteral("c"), codigo}})
                   .toInt() > 0;
    };
    const bool aliquotas = outraUsa(QStringLiteral("usar_aliquota_unidade"));
    const bool automatico = outraUsa(QStringLiteral("usar_rps_automatico"));
    if (!aliquotas) unidade.setValue(QStringLiteral("usar_rps_automatico"), 1);
    if (!automatico) unidade.setValue(QStringLiteral("usar_aliquota_unidade"), 1);
}

// Must run while the fields still hold their loaded values as oldValue, since each entry comes
// from comparing the two. Results follow the order of the list, with inativo last.
QList<AlteracaoUnidade> AlteracoesAuditadas(const db::RecordSet& unidade)
{
    static const std::pair<const char*, const char*> kCampos[] = {
        {"nfse_Serie", "Série NF"},
        {"codigo_municipio", "Código Município"},
        {"inscricaom", "Insc. Municipal"},
        {"nfse_ult_rps", "Últ. Nº RPS"},
        {"nfse_ult_lote", "Últ. Nº Lote"},
        {"nfse_tipo_servico", "Tipo Serviço"},
        {"nfse_codigo_cnae", "Código CNAE"},
        {"nfse_tributacao", "Tributação"},
        {"nfse_natureza_operacao", "Nat. Operação"},
        {"nfse_regime_tributacao", "Regime Tributação"},
        {"nfse_optante_simples", "Optante Simples"},
        {"nfse_tipo_rps", "Tipo RPS"},
        {"nfse_incentivo_fiscal", "Incentivo Fiscal"},
        {"nfse_incentivo_cultural", "Incent. Cultural"},
    };
    QList<AlteracaoUnidade> out;
    for (const auto& [campo, rotulo] : kCampos) {
        const db::Field& f = unidade.fieldByName(QString::fromLatin1(campo));
        const QString novo = textoUnidade(f.value());
        const QString anterior = textoUnidade(f.oldValue());
        if (novo != anterior) out.append({QString::fromUtf8(rotulo), novo, anterior});
    }
    const db::Field& inativo = unidade.fieldByName(QStringLiteral("inativo"));
    auto simNao = [](const QVariant& v) { return v.toInt() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não"); };
    // Compared as numbers, so a change from null to 0 is not reported, both meaning "Não".
    if (inativo.value().toInt() != inativo.oldValue().toInt())
        out.append({QStringLiteral("Inativo"), simNao(inativo.value()), simNao(inativo.oldValue())});
    return out;
}

const QList<CampoSegredo>& CamposSegredo()
{
    static const QList<CampoSegredo> campos{
        {"nfse_senha_acesso", "Senha de acesso"},
        {"nfse_frase_secreta", "Frase Secreta"},
        {"nfse_num_certificado_senha", "Senha Certificado ( A1 )"},
        {"API_Key_Notazz", "API Key Notazz"},
        {"API_Key_Notazz_Homolog", "API Key Notazz Homologação"},
    };
    return campos;
}

// The column name becomes part of the SQL text, so only names listed in CamposSegredo are
// accepted, compared with exact case. Any other name returns empty without a query.
QString SegredoUnidade(db::Database& db, const QString& unidade, const QString& campo)
{
    bool conhecido = false;
    for (const CampoSegredo& c : CamposSegredo()) conhecido = conhecido || campo == QLatin1String(c.campo);
    if (!conhecido) return {};
    const QString selado =
        db.scalar(QStringLiteral("SELECT %1 FROM Rirod_Unidade WHERE Codigo = :c").arg(campo), {{QStringLiteral("c"), unidade}})
            .toString();
    return crypto::open(selado);
}

QStringList TabelasQueUsamUnidade(db::Database& db, const QString& codigo)
{
    return TabelasQueUsamCodigo(db, QStringLiteral("Rirod_Unidade"), QStringLiteral("Codigo"), codigo, TabelasProprias());
}

// Does not check whether the code is in use; the caller asks TabelasQueUsamUnidade first.
void ApagaUnidade(db::Database& db, const QString& codigo)
{
    db::Transaction t(db);
    const db::Params p{{QStringLiteral("c"), codigo}};
    for (const Detalhe& d : kDetalhes)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :c").arg(QLatin1String(d.tabela), QLatin1String(d.campo)), p);
    // Sector links are keyed by PU_ID, which is looked up through the unit row, so this must
    // precede the deletion of that row. In the opposite order the subquery would find nothing and
    // the links would remain.
    db.exec(QStringLiteral("DELETE FROM Rirod_Unidade_Setor_Assoc WHERE Id_Unidade IN "
                           "(SELECT PU_ID FROM Rirod_Unidade WHERE Codigo = :c)"),
            p);
    db.exec(QStringLiteral("DELETE FROM Rirod_Unidade WHERE Codigo = :c"), p);
    t.commit();
}

} // namespace lavrix::registries
