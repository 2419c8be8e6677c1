/*
 * Decides from the rows of Rirod_Seguranca what a user may see and what he may change.
 * DadosUsuario collects the codes a rule can name, and RegraAlcancaUsuario turns them into the SQL
 * test that the other queries share. Viewing is answered with conditions for the caller's own
 * query, while editing is answered per record by decide and kept in m_respostas. In both, a lower
 * tipo_acesso is the more specific subject and wins. The kept answers and user data last until
 * LimpaRegistraSemEditar, which has to run for changed rules to take effect on editing.
 */
#include "shell/security/record/u_seguranca_regras.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "shell/main/ajusteshell.h"
#include "ui_common/acesso.h"
#include "platform/text/texthelpers.h"

#include <QVariantList>

#include <stdexcept>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

// These are the spellings that TabelaSeguranca gives and that stored rules carry.
// CondicaoSegurancaGED repeats them as literals in its SQL, so a change must be made in both
// places.
const QString kPastas = QStringLiteral("Rirod_Pastas");
const QString kGed = QStringLiteral("Rirod_Ged_main");

// A piece of positional SQL with its values, built in order.
struct Sql {
    // The number and order of the question marks in texto must match valores. Plain text is
    // appended unchanged, so a value goes in through valor or as part of a condition.
    QString texto;
    QVariantList valores;
    Sql& operator<<(const QString& t)
    {
        texto += t;
        return *this;
    }
    Sql& operator<<(const db::SqlCondition& c)
    {
        // The parentheses keep an OR inside the condition from combining with the AND parts
        // written around it.
        texto += QLatin1Char('(') + c.positionalSql() + QLatin1Char(')');
        valores += c.values();
        return *this;
    }
    Sql& valor(const QVariant& v)
    {
        texto += QLatin1Char('?');
        valores << v;
        return *this;
    }
    db::SqlCondition condicao() const { return db::SqlCondition(texto, valores); }
};

// Three values give "?, ?, ?". Zero gives an empty text and hence an invalid "IN ()", so callers
// leave out the test when they have no values.
QString placeholders(qsizetype n)
{
    QStringList p;
    for (qsizetype i = 0; i < n; ++i) p << QStringLiteral("?");
    return p.join(QStringLiteral(", "));
}

// A column name cannot be bound as a value and has to be written into the SQL text. Whatever is
// not a column reference is therefore stopped here with an exception.
QString coluna(const QString& referencia)
{
    if (!db::SqlCondition::isColumnReference(referencia))
        throw std::invalid_argument("record security: not a column reference: " + referencia.toStdString());
    return referencia;
}

// The chosen rule of a record among those that concern the user: the most
// specific subject first, then the most specific record, then the one that
// allows.
struct RegraAplicavel {
    int tipo = 0;
    // How close the rule is to the record, smaller being closer: the callers pass 1 for the record
    // itself, 2 for the owner and 4 for the owner type.
    int nivel = 0;
    bool permite = false;
};

// Picks one rule and lets it alone decide. Given a refusal for kind 1 at level 4 and a permission
// for kind 2 at level 1, the refusal wins, because the subject is compared before the level. On a
// full tie the permission wins, so the order of the rows does not matter.
int decide(const QList<RegraAplicavel>& regras)
{
    if (regras.isEmpty()) return core::SemRegra;
    const RegraAplicavel* melhor = nullptr;
    for (const RegraAplicavel& r : regras) {
        if (!melhor || r.tipo < melhor->tipo || (r.tipo == melhor->tipo && r.nivel < melhor->nivel) ||
            (r.tipo == melhor->tipo && r.nivel == melhor->nivel && r.permite && !melhor->permite))
            melhor = &r;
    }
    return melhor->permite ? core::EdicaoPermitida : core::EdicaoNegada;
}

// The rules of one record that concern the user, as applicable rules of
// that record level. tabelaOr: an owner type the rule must name (null: any).
QList<RegraAplicavel> regrasDoRegistro(db::Database& db, const QString& tabela, const QString& campo,
                                       const QString& valor, const QVariant& tabelaOr, int nivel,
                                       const DadosUsuarioSeguranca& u)
{
    // The prefix "u" names the parameters of the shared test, which keeps them apart from tabela,
    // campo and valor in the same map.
    const db::SqlCondition alcanca = RegraAlcancaUsuario(QStringLiteral("R"), u);
    QString sql = s("SELECT R.tipo_acesso, R.visualiza, R.edita FROM Rirod_Seguranca R "
                    "WHERE R.nome_tabela = :tabela AND R.campo_tabela = :campo AND R.valor_campo = :valor AND ") +
                  alcanca.text(QStringLiteral("u"));
    db::Params p = alcanca.params(QStringLiteral("u"));
    p.insert(QStringLiteral("tabela"), tabela);
    p.insert(QStringLiteral("campo"), campo);
    p.insert(QStringLiteral("valor"), valor);
    if (!tabelaOr.isNull()) {
        sql += s(" AND R.tabela_or = :tabelaor");
        p.insert(QStringLiteral("tabelaor"), tabelaOr);
    }
    QList<RegraAplicavel> regras;
    db::Query q = db.select(sql, p);
    // Changing a record needs both flags; a rule with edita set but visualiza at 0 counts as a
    // refusal.
    while (q.next())
        regras.append({q.toInt(QStringLiteral("tipo_acesso")), nivel,
                       q.toInt(QStringLiteral("visualiza")) != 0 && q.toInt(QStringLiteral("edita")) != 0});
    return regras;
}

// Whether a rule of the user's could hide anything in these protected
// records (rules with visualiza 0 that concern the user): without one no
// condition is needed.
bool podeOcultar(db::Database& db, const QString& ondeRegistros, const db::Params& registros,
                 const DadosUsuarioSeguranca& u)
{
    // The test is deliberately coarse: it does not ask whether a more specific rule overrides the
    // hiding one. A positive answer only means that the full condition must be built, and that
    // condition settles the priorities.
    const db::SqlCondition alcanca = RegraAlcancaUsuario(QStringLiteral("R"), u);
    db::Params p = alcanca.params(QStringLiteral("u"));
    for (auto it = registros.begin(); it != registros.end(); ++it) p.insert(it.key(), it.value());
    // A row found makes the scalar valid; no row leaves it invalid.
    return db
        .scalar(s("SELECT 1 FROM Rirod_Seguranca R WHERE (") + ondeRegistros + s(") AND R.visualiza = 0 AND ") +
                    alcanca.text(QStringLiteral("u")) + s(" LIMIT 1"),
                p)
        .isValid();
}

// The same for documents: their rules and the rules of the folders that own them.
bool podeOcultarGED(const DadosUsuarioSeguranca& u)
{
    return podeOcultar(core::database(),
                       QStringLiteral("R.nome_tabela = :ged OR (R.nome_tabela = :pastas AND R.campo_tabela = 'Codigo_Comp')"),
                       {{QStringLiteral("ged"), kGed}, {QStringLiteral("pastas"), kPastas}}, u);
}

} // namespace

DadosUsuarioSeguranca DadosUsuario(db::Database& db, const QString& usuario)
{
    DadosUsuarioSeguranca u;
    u.usuario = usuario;
    const db::Params p{{QStringLiteral("usuario"), usuario}};
    db::Query adv = db.select(s("SELECT A.Setor, A.Unidade, A.GrupoAdv FROM Rirod_Advogado A "
                                "JOIN Rirod_Sistema S ON A.Codigo = S.CPFCGC WHERE S.Codigo = :usuario"),
                              p);
    if (adv.next()) {
        u.setor = adv.text(QStringLiteral("Setor")).trimmed();
        u.grupoAdv = adv.text(QStringLiteral("GrupoAdv")).trimmed();
        const core::Session& sessao = core::session();
        // For the user of the session, the unit he is working in takes precedence over the
        // registered one, so unit rules follow the session. Other users, or a session without a
        // unit, get the registered unit.
        u.unidade = (usuario == sessao.userCode && !sessao.unit.trimmed().isEmpty())
                        ? sessao.unit.trimmed()
                        : adv.text(QStringLiteral("Unidade")).trimmed();
    }
    db::Query grupos = db.select(s("SELECT SecGU_SecG_id FROM Rirod_SecUsers WHERE JS_Codigo = :usuario "
                                   "ORDER BY SecGU_SecG_id"),
                                 p);
    while (grupos.next()) u.grupos << QString::number(grupos.toLongLong(QStringLiteral("SecGU_SecG_id")));
    return u;
}

// Rules are compared by exact text, so the known tables are brought to one spelling. Other names
// come back unchanged and must already match the stored ones.
QString TabelaSeguranca(const QString& tabela)
{
    for (const QString& t : {kPastas, kGed})
        if (tabela.compare(t, Qt::CaseInsensitive) == 0) return t;
    return tabela;
}

QString CampoSeguranca(const QString& campo)
{
    for (const char* c : {"Codigo_Comp", "ID_Doc", "Codigo_Or", "Tabela_Or"})
        if (campo.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return QString::fromLatin1(c);
    return campo;
}

// Builds the test of whether a rule, read under the given alias, concerns the user. Each kind of
// subject adds one arm joined by OR, and kinds for which the user has no code are left out.
db::SqlCondition RegraAlcancaUsuario(const QString& aliasRegra, const DadosUsuarioSeguranca& u)
{
    if (!db::isIdentifier(aliasRegra))
        throw std::invalid_argument("record security: not an alias: " + aliasRegra.toStdString());
    const QString& r = aliasRegra;
    const QString tipo = r + QStringLiteral(".tipo_acesso");
    const QString codigo = r + QStringLiteral(".reg_tipo_acesso");
    QStringList partes;
    QVariantList valores;
    // Adds an arm and its values together, so the question marks and valores stay in the same
    // order. For the groups "3" and "7" it writes a test on the kind and "IN (?, ?)", and appends
    // the two codes.
    auto umDe = [&](int t, const QStringList& codigos, const QString& extra = {}) {
        if (codigos.isEmpty()) return;
        partes << QStringLiteral("(%1 = %2%3 AND %4 IN (%5))")
                      .arg(tipo)
                      .arg(t)
                      .arg(extra, codigo, placeholders(codigos.size()));
        for (const QString& c : codigos) valores << c;
    };
    const QString usuario = u.usuario.trimmed();
    // Module 0 limits this arm to program users; a rule for a web user with the same code does not
    // reach this one.
    if (!usuario.isEmpty()) umDe(AcessoUsuario, {usuario}, QStringLiteral(" AND ") + r + QStringLiteral(".modulo = 0"));
    umDe(AcessoGrupoSeguranca, u.grupos);
    // A sector rule reaches the sector it names and every sector under it:
    // the rule's code is a prefix of the user's.
    QStringList prefixos;
    // The sector "0102" gives "0", "01", "010" and "0102", so a rule on "01" reaches it and a rule
    // on "02" does not. An empty sector gives no prefixes and no arm.
    for (qsizetype n = 1; n <= u.setor.size(); ++n) prefixos << u.setor.left(n);
    umDe(AcessoSetor, prefixos);
    if (!u.grupoAdv.isEmpty()) umDe(AcessoGrupoAdvogados, {u.grupoAdv});
    if (!u.unidade.isEmpty()) umDe(AcessoUnidade, {u.unidade});
    // This arm needs no data of the user, so the condition has at least one arm even when
    // everything else is empty.
    partes << QStringLiteral("%1 = %2").arg(tipo).arg(int(AcessoTodos));
    return db::SqlCondition(QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')'), valores);
}

// Builds the view condition for one table and field. With podemExibir a row passes only if a
// showing rule reaches the user, so records without rules are dropped. Without it a row fails only
// if a hiding rule applies, so records without rules stay.
db::SqlCondition CondicaoSeguranca(const QString& tabela, const QString& campo, const QString& tipoCampo,
                                   const DadosUsuarioSeguranca& u, const QString& colunaChave, bool podemExibir)
{
    QString chave = coluna(colunaChave);
    // valor_campo holds text, so a numeric key is cast before the two are compared.
    if (tipoCampo.compare(QLatin1String("int"), Qt::CaseInsensitive) == 0)
        chave = QStringLiteral("CAST(%1 AS VARCHAR(70))").arg(chave);
    Sql sql;
    sql << (podemExibir ? s("EXISTS") : s("NOT EXISTS"))
        << s(" (SELECT 1 FROM Rirod_Seguranca RSEG1 WHERE RSEG1.nome_tabela = ");
    // Values are added in the order in which their question marks appear in the text; moving one
    // of these pieces means moving its value with it.
    sql.valor(TabelaSeguranca(tabela)) << s(" AND RSEG1.campo_tabela = ");
    sql.valor(CampoSeguranca(campo)) << s(" AND RSEG1.valor_campo = ") << chave;
    // An owner's code is unique only within its owner type: the rules on
    // every document of an owner also compare the owner type of the
    // caller's row, beside the owner column.
    if (TabelaSeguranca(tabela) == kGed && CampoSeguranca(campo) == QLatin1String("Codigo_Or")) {
        // The owner type column is taken from the same source as the key: "G.Codigo_Or" leads to
        // "G.Tabela_Or", and a key without a dot leads to plain "Tabela_Or".
        const qsizetype ponto = colunaChave.lastIndexOf(QLatin1Char('.'));
        sql << s(" AND RSEG1.tabela_or = ")
            << coluna((ponto < 0 ? QString() : colunaChave.left(ponto + 1)) + QStringLiteral("Tabela_Or"));
    }
    // RSEG1 is the rule that would decide, and RSEG2 looks for one on the same record that
    // outranks it. With a sector rule of kind 3 that hides and a user rule of kind 1 that shows,
    // RSEG2 finds the user rule because 1 < 3, the hiding rule drops out and the record stays
    // visible.
    sql << (podemExibir ? s(" AND RSEG1.visualiza = 1 AND ") : s(" AND RSEG1.visualiza = 0 AND "))
                                     << RegraAlcancaUsuario(QStringLiteral("RSEG1"), u)
                                     << s(" AND NOT EXISTS (SELECT 1 FROM Rirod_Seguranca RSEG2 "
                                          "WHERE RSEG2.nome_tabela = RSEG1.nome_tabela AND RSEG2.campo_tabela = RSEG1.campo_tabela "
                                          "AND RSEG2.valor_campo = RSEG1.valor_campo AND RSEG2.tabela_or = RSEG1.tabela_or AND ")
                                     << RegraAlcancaUsuario(QStringLiteral("RSEG2"), u);
    // A rule of a more specific subject overrides; a hiding rule also gives
    // way to a showing rule of its own subject.
    sql << (podemExibir ? s(" AND RSEG2.tipo_acesso < RSEG1.tipo_acesso))")
                        : s(" AND (RSEG2.tipo_acesso < RSEG1.tipo_acesso OR "
                            "(RSEG2.tipo_acesso = RSEG1.tipo_acesso AND RSEG2.visualiza = 1))))"));
    return sql.condicao();
}

// Gives one condition that removes the documents hidden from the user, with the rules of all four
// levels weighed together. A null pasta covers all documents; another value limits the work to the
// documents of that folder.
db::SqlCondition CondicaoSegurancaGED(const DadosUsuarioSeguranca& u, const QString& alias,
                                      const QString& pasta)
{
    const QString a = alias.isEmpty() ? QStringLiteral("Rirod_Ged_Main") : alias;
    const QString id = coluna(a + QStringLiteral(".ID_Doc"));
    // The rules of the user's that bear on each document, one arm per level
    // (the document, its owner, its owner folder, its owner type), each
    // with its order key: subject, then level, then the rule that shows.
    // The hidden documents are those whose first rule hides them; the set
    // is computed once for the query, not per document.
    const QString chave = QStringLiteral("RSEG.tipo_acesso * 100 + %1 * 10 + (1 - RSEG.visualiza)");
    // nivel becomes the tens digit of the order key, so it must stay between 1 and 9. The '**' in
    // the last arm marks a rule on a whole owner type; RespostaEdicaoGED looks for the same mark.
    const struct {
        int nivel;
        const char* juncao;
        const char* onde;
    } bracos[] = {
        {1, "CAST(GSEG.ID_Doc AS VARCHAR(70)) = RSEG.valor_campo",
         "RSEG.nome_tabela = 'Rirod_Ged_main' AND RSEG.campo_tabela = 'ID_Doc'"},
        {2, "GSEG.Tabela_OR = RSEG.tabela_or AND GSEG.Codigo_OR = RSEG.valor_campo",
         "RSEG.nome_tabela = 'Rirod_Ged_main' AND RSEG.campo_tabela = 'Codigo_Or'"},
        {3, "GSEG.Tabela_OR = 'Pastas' AND GSEG.Codigo_OR = RSEG.valor_campo",
         "RSEG.nome_tabela = 'Rirod_Pastas' AND RSEG.campo_tabela = 'Codigo_Comp'"},
        {4, "GSEG.Tabela_OR = RSEG.valor_campo",
         "RSEG.nome_tabela = 'Rirod_Ged_main' AND RSEG.campo_tabela = 'Tabela_Or' AND RSEG.tabela_or = '**'"},
    };
    const db::SqlCondition alcanca = RegraAlcancaUsuario(QStringLiteral("RSEG"), u);
    Sql sql;
    // The list holds only hidden documents, so a document that no rule concerns passes.
    sql << id << s(" NOT IN (SELECT X.doc FROM (");
    bool primeiro = true;
    for (const auto& b : bracos) {
        // UNION ALL is enough: a repeated row does not change the minimum taken per document.
        if (!primeiro) sql << s(" UNION ALL ");
        primeiro = false;
        sql << s("SELECT GSEG.ID_Doc AS doc, ") << chave.arg(b.nivel)
            << s(" AS k FROM Rirod_Seguranca RSEG JOIN Rirod_Ged_Main GSEG ON ") << s(b.juncao) << s(" WHERE ")
            << s(b.onde) << s(" AND ") << alcanca;
        // The folder limit is repeated in each arm, so that its value is added once for each
        // question mark.
        if (!pasta.isNull()) {
            sql << s(" AND GSEG.Tabela_OR = 'Pastas' AND GSEG.Codigo_OR = ");
            sql.valor(pasta);
        }
    }
    // The smallest key is the deciding rule, and its last digit tells whether it hides. A hiding
    // rule for kind 2 on the document gives 200 + 10 + 1 = 211, and a showing rule for kind 1 on
    // its folder gives 100 + 30 + 0 = 130. The minimum 130 ends in 0, so the document stays. At
    // the same kind and level the showing rule has the smaller key and wins.
    sql << s(") X GROUP BY X.doc HAVING MIN(X.k) % 10 = 1)");
    return sql.condicao();
}

// Here the rules all belong to the record itself, so the level is the same for each and only
// subject and permission decide.
int RespostaEdicaoRegistro(db::Database& db, const QString& tabela, const QString& campo, const QString& valor,
                           const DadosUsuarioSeguranca& u)
{
    return decide(regrasDoRegistro(db, TabelaSeguranca(tabela), CampoSeguranca(campo), valor, QVariant(), 1, u));
}

// Weighs the rules of the document and of its owner type together, and turns to the rules of the
// owner only if those two say nothing. An owner rule can therefore not overturn an answer already
// found.
int RespostaEdicaoGED(db::Database& db, const QString& idDoc, const QString& dono, const DadosUsuarioSeguranca& u)
{
    // The document's owner type, for the rules on its whole type and on its owner.
    QVariant tipo;
    bool numero = false;
    // An id that is not a number is not looked up; the owner type then stays empty and the rules
    // on the type are left out.
    const qlonglong id = idDoc.trimmed().toLongLong(&numero);
    if (numero)
        tipo = db.scalar(s("SELECT Tabela_Or FROM Rirod_Ged_Main WHERE ID_Doc = :id"), {{QStringLiteral("id"), id}});
    const QString tipoTexto = tipo.toString().trimmed();
    QList<RegraAplicavel> regras =
        regrasDoRegistro(db, kGed, QStringLiteral("ID_Doc"), idDoc.trimmed(), QVariant(), 1, u);
    if (!tipoTexto.isEmpty())
        regras += regrasDoRegistro(db, kGed, QStringLiteral("Tabela_Or"), tipoTexto, QStringLiteral("**"), 4, u);
    int resposta = decide(regras);
    // The owner's code is compared within its owner type when that is known; without it, rules for
    // the code under whichever type are accepted.
    if (resposta == core::SemRegra && !dono.trimmed().isEmpty())
        resposta = decide(regrasDoRegistro(db, kGed, QStringLiteral("Codigo_Or"), dono.trimmed(),
                                           tipoTexto.isEmpty() ? QVariant() : QVariant(tipoTexto), 2, u));
    return resposta;
}

// Pairs each owner type of a document with the access code that opens it. The names are compared
// with the Tabela_Or column in WhereTipoGEDAcesso, so they must be the stored values and not
// translated captions.
QList<TipoGEDAcesso> ListaTipoGED(const QString& instalacao)
{
    namespace a = core::access;
    auto c = [](const char* codigo) { return QString::fromLatin1(codigo); };
    // Each of these settings replaces the codes of its own types and leaves the rest common; the
    // second one changes both Fornecedores and Advogados.
    const bool norvik = TemAjusteShell(instalacao, DiferencaShell::GedContratoProprio);
    const bool dravik = TemAjusteShell(instalacao, DiferencaShell::GedFornecedorAdvogadoProprio);
    const bool mervot = TemAjusteShell(instalacao, DiferencaShell::GedClienteProprio);
    return {
        {s("Contrato"), c(norvik ? a::GedContratoNorvik : a::GedContrato)},
        {s("CPR"), c(a::GedCpr)},
        {s("Debite"), c(a::GedDebite)},
        {s("Pastas"), c(a::GedPastas)},
        {s("Fornecedores"), c(dravik ? a::GedFornecedoresDravik : a::GedFornecedores)},
        {s("Clientes"), c(mervot ? a::GedClientesMervot : a::GedClientes)},
        {s("Advogados"), c(dravik ? a::GedAdvogadosDravik : a::GedAdvogados)},
        {s("Agenda"), c(a::GedAgenda)},
        {s("NotaF"), c(a::GedNotaF)},
    };
}

// Gives the name shown in the rule editor. The comparison ignores case and outer spaces, and a
// table not listed here gives an empty text.
QString DescricaoTabelaSeguranca(const QString& tabela)
{
    static const struct {
        const char* tabela;
        const char* descricao;
    } nomes[] = {
        {"Rirod_Pastas", "Pastas"},         {"Rirod_Ged_Main", "GED"},    {"Rirod_CliFor", "Cliente\\Fornecedor"},
        {"Rirod_Agenda_table", "Agenda"},   {"Rirod_Agenda", "Agenda"},   {"Rirod_ContaPr", "CPR"},
        {"Rirod_Contratos", "Contrato"},    {"Rirod_Debite", "Debite"},
    };
    for (const auto& n : nomes)
        if (tabela.trimmed().compare(QLatin1String(n.tabela), Qt::CaseInsensitive) == 0) return s(n.descricao);
    return {};
}

QString MensagemSemPermissao()
{
    return s("Usuário sem permissão para movimentar o registro !\rBloqueio feito pela regra de segurança.");
}

// --- the engine ---

DadosUsuarioSeguranca SegurancaRegras::dados(const QString& usuario)
{
    // A blank user means the one of the session.
    return DadosUsuario(core::database(), usuario.trimmed().isEmpty() ? core::session().userCode : usuario);
}

// Keeps the data of the session's user so that checking many records does not query it each time.
// It is read again when the user code differs. The reference is valid only until the data are
// replaced or cleared.
const DadosUsuarioSeguranca& SegurancaRegras::dadosEdicao()
{
    const QString& usuario = core::session().userCode;
    if (!m_dadosEdicao || m_dadosEdicao->usuario != usuario) m_dadosEdicao = DadosUsuario(core::database(), usuario);
    return *m_dadosEdicao;
}

// Tells whether the user may change a folder, asking the database once per folder. A refusal is a
// false result, with a warning if wanted; unlike PodeMovimentarGED, it does not throw.
bool SegurancaRegras::PodeMovimentarPasta(const QString& pasta, bool mensagem)
{
    if (pasta.trimmed().isEmpty()) return true;
    // Folder and document answers share one map, and the first letter keeps their keys apart.
    const QString chave = QStringLiteral("P\x1f") + pasta;
    auto it = m_respostas.constFind(chave);
    if (it == m_respostas.constEnd())
        it = m_respostas.insert(chave, RespostaEdicaoRegistro(core::database(), kPastas, QStringLiteral("Codigo_Comp"),
                                                              pasta, dadosEdicao()));
    if (*it > 0) return true;
    if (mensagem) ui::warning(MensagemSemPermissao());
    return false;
}

// Clears the user data along with the answers, since a change of group or sector alters the
// outcome as much as a change of rule.
void SegurancaRegras::LimpaRegistraSemEditar()
{
    m_respostas.clear();
    m_dadosEdicao.reset();
}

db::SqlCondition SegurancaRegras::RetornaSegurancaSQL(const QString& tabela, const QString& campo,
                                                      const QString& tipoCampo, const QString& usuario,
                                                      const QString& colunaChave, bool podemExibir)
{
    // Checked before the early return, so a wrong column name fails on every call and not only for
    // users with hiding rules.
    coluna(colunaChave);
    const DadosUsuarioSeguranca u = dados(usuario);
    // The shortcut applies only when looking for hidden records. With podemExibir the condition
    // must stay even if nothing hides, because records without a showing rule have to be dropped.
    if (!podemExibir &&
        !podeOcultar(core::database(), s("R.nome_tabela = :tabela AND R.campo_tabela = :campo"),
                     {{QStringLiteral("tabela"), TabelaSeguranca(tabela)}, {QStringLiteral("campo"), CampoSeguranca(campo)}}, u))
        return {};
    return CondicaoSeguranca(tabela, campo, tipoCampo, u, colunaChave, podemExibir);
}

db::SqlCondition SegurancaRegras::RetornaSegurancaSQLGED(const QString& usuario, const QString& alias)
{
    const DadosUsuarioSeguranca u = dados(usuario);
    if (!podeOcultarGED(u))
        return {};
    return CondicaoSegurancaGED(u, alias, QString());
}

// With origem 1 the result also restricts the query to the documents of the folder codigo; with
// other values it is the general document condition and codigo is not used.
db::SqlCondition SegurancaRegras::RetornaSegurancaSQLGEDOrigem(const QString& usuario, const QString& codigo,
                                                               const QString& alias, int origem)
{
    if (origem != 1) return RetornaSegurancaSQLGED(usuario, alias);
    const QString a = alias.isEmpty() ? QStringLiteral("Rirod_Ged_Main") : alias;
    const db::SqlCondition daPasta = db::SqlCondition(coluna(a + QStringLiteral(".Tabela_Or")) + QStringLiteral(" = 'Pastas'")) &&
                                     db::SqlCondition::equals(a + QStringLiteral(".Codigo_Or"), codigo);
    const DadosUsuarioSeguranca u = dados(usuario);
    // With no hiding rule the security part is dropped, but the restriction to the folder still
    // has to be returned.
    if (!podeOcultarGED(u))
        return daPasta;
    // A null code is turned into an empty one, because CondicaoSegurancaGED takes null as "no
    // folder limit" and would work through all documents.
    return daPasta && CondicaoSegurancaGED(u, alias, codigo.isNull() ? QStringLiteral("") : codigo);
}

// Returns the answer code, but with mensagem a refusal warns and then throws ui::Abort, so the
// caller's remaining steps do not run. Callers that want to handle the refusal themselves pass
// false.
int SegurancaRegras::PodeMovimentarGED(const QString& idDoc, const QString& dono, bool mensagem)
{
    if (idDoc.trimmed().isEmpty()) return core::SemRegra;
    // The separator keeps the two parts distinct: document "1" with owner "23" and document "12"
    // with owner "3" get different keys. The owner belongs in the key because its rules can decide
    // the answer.
    const QString chave = QStringLiteral("G\x1f") + idDoc + QLatin1Char('\x1f') + dono;
    auto it = m_respostas.constFind(chave);
    if (it == m_respostas.constEnd())
        it = m_respostas.insert(chave, RespostaEdicaoGED(core::database(), idDoc, dono, dadosEdicao()));
    if (*it == core::EdicaoNegada && mensagem) {
        ui::warning(MensagemSemPermissao());
        throw ui::Abort();
    }
    return *it;
}

void SegurancaRegras::IniciaListaTipoGED()
{
    m_tiposGed = ListaTipoGED(core::datamGer().instalacao());
    m_tiposIniciados = true;
}

// Leaves out the documents whose owner type the user has no access to. The list of types is loaded
// on first use and kept, while the access itself is asked again on each call.
db::SqlCondition SegurancaRegras::WhereTipoGEDAcesso(const QString& alias)
{
    if (!m_tiposIniciados) IniciaListaTipoGED();
    const QString col = coluna(alias.isEmpty() ? QStringLiteral("Tabela_Or") : alias + QStringLiteral(".Tabela_Or"));
    QVariantList ocultos;
    for (const TipoGEDAcesso& t : std::as_const(m_tiposGed))
        if (!ui_common::acessoPermitido(t.codigo, false)) ocultos << t.tipo;
    // With nothing to hide an empty condition is returned, which also avoids an invalid "NOT IN
    // ()".
    if (ocultos.isEmpty()) return {};
    // A document without an owner type is none of these.
    return db::SqlCondition(QStringLiteral("(%1 IS NULL OR %1 NOT IN (%2))").arg(col, placeholders(ocultos.size())), ocultos);
}

} // namespace lavrix::shell
