/*
 * Turns the logged user's profile rules into bound SQL conditions, in-memory filters and yes/no
 * answers. The functions that ask the rules look up the installed RegrasPerfil on each call;
 * without one they answer as unrestricted, while the two client-link changes demand it through
 * requireService. Codes go from ValoresPerfilRegra through CondicaoPerfilRegra into an IN
 * condition, and WherePerfilPastas gathers those conditions for a whole folder query. The client
 * rule takes its own path, because it may list refused clients instead of permitted ones.
 */
#include "core/services/regrasperfil.h"

#include "core/routines/filtroslista.h"
#include "core/serviceregistry.h"
#include "platform/ui/prompt.h"

#include <QHash>
#include <QRegularExpression>
#include <stdexcept>

namespace lavrix::core {

namespace {

// With aspas a code is bound untouched as text. Without it " 12 " becomes the number 12, while a
// code that is no whole number, such as "A1", stays text instead of turning into 0.
QVariantList valoresLigados(const QStringList& codigos, bool aspas)
{
    QVariantList v;
    for (const QString& c : codigos) {
        bool ok = false;
        const qlonglong n = c.trimmed().toLongLong(&ok);
        v << (aspas || !ok ? QVariant(c) : QVariant(n));
    }
    return v;
}

// True means the error has already been shown, so the caller only has to return its unrestricted
// result.
bool chaveEmBranco(const QString& chave)
{
    if (!chave.trimmed().isEmpty()) return false;
    ui::error(QStringLiteral("Tabela não configurada em rotinas!"));
    return true;
}

} // namespace

db::SqlCondition RegrasPerfil::CondicaoPerfilRegra(const QString& campo, const QString& chave, bool aspas,
                                                   bool somentePesquisa)
{
    // Inside the class this name finds the virtual member, not the free function below, so an
    // installed class that overrides only ValoresPerfilRegra still gets its codes into the
    // condition.
    const std::optional<QStringList> valores = ValoresPerfilRegra(chave, somentePesquisa);
    if (!valores || valores->isEmpty()) return {};
    return db::SqlCondition::in(campo, valoresLigados(*valores, aspas));
}

// Translates the pattern one character at a time, escaping whatever is not a wildcard: "10%"
// becomes "10.*", which matches "10" and "1025" but, being anchored at both ends, not "210".
bool CorrespondeLike(const QString& texto, const QString& padrao)
{
    QString re;
    for (const QChar ch : padrao) {
        if (ch == QLatin1Char('%')) re += QStringLiteral(".*");
        else if (ch == QLatin1Char('_')) re += QLatin1Char('.');
        else re += QRegularExpression::escape(QString(ch));
    }
    // Without the dot option "%" and "_" would not match a line break inside the text.
    return QRegularExpression(QRegularExpression::anchoredPattern(re), QRegularExpression::DotMatchesEverythingOption)
        .match(texto)
        .hasMatch();
}

bool FiltroPerfil::aceita(const QVariant& valor) const
{
    if (codigos.isEmpty()) return true;
    const QString v = valor.toString();
    for (const QString& c : codigos) {
        // Codes that are not patterns are compared as trimmed text, not as numbers: the value 7
        // matches " 7 " but not "07". Patterns keep their spaces.
        if (like ? CorrespondeLike(v, c) : v.trimmed() == c.trimmed()) return true;
    }
    return false;
}

QString TipoRegraPerfil(int tipo)
{
    static const QHash<int, QString> chaves{
        {0, QStringLiteral("setor_custo")},     {1, QStringLiteral("advogado")},
        {2, QStringLiteral("unidade")},         {3, QStringLiteral("unidade_planta")},
        {4, QStringLiteral("tipo_demanda")},    {5, QStringLiteral("fase_projeto")},
        {6, QStringLiteral("prioridade")},      {7, QStringLiteral("possibilidade_perda")},
        {8, QStringLiteral("tribunal")},        {9, QStringLiteral("instancia")},
        {10, QStringLiteral("objeto")},         {11, QStringLiteral("causa_pedir")},
        {12, QStringLiteral("causa_real")},     {13, QStringLiteral("cod_mov")},
        {14, QStringLiteral("tipo_projeto")},   {15, QStringLiteral("rito")},
        {16, QStringLiteral("esfera")},         {18, QStringLiteral("classificacao_pasta")},
        {19, QStringLiteral("hierarquia")},
    };
    // A number without an entry, such as 17, gives an empty key, and WherePerfilRegra answers that
    // with the error of chaveEmBranco.
    return chaves.value(tipo);
}

bool PermitePerfilRegra(const QString& chave, const QString& valor)
{
    RegrasPerfil* r = service<RegrasPerfil>();
    return !r || r->PermitePerfilRegra(chave, valor);
}

std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool somentePesquisa)
{
    RegrasPerfil* r = service<RegrasPerfil>();
    return r ? r->ValoresPerfilRegra(chave, somentePesquisa) : std::nullopt;
}

std::optional<RegrasPerfil::RegraCliente> RegraPerfilCliente()
{
    RegrasPerfil* r = service<RegrasPerfil>();
    return r ? r->RegraPerfilCliente() : std::nullopt;
}

// Neither default body has a return statement, so both depend on serviceUnavailable() not coming
// back.
bool RegrasPerfil::InsereClientePerfilRegra(int, int) { serviceUnavailable(); }
bool RegrasPerfil::ExcluiClientePerfilRegra(int, int) { serviceUnavailable(); }

bool InsereClientePerfilRegra(int regra, int idCliente)
{
    return requireService<RegrasPerfil>().InsereClientePerfilRegra(regra, idCliente);
}

bool ExcluiClientePerfilRegra(int regra, int idCliente)
{
    return requireService<RegrasPerfil>().ExcluiClientePerfilRegra(regra, idCliente);
}

db::SqlCondition WherePerfilRegra(const QString& campo, const QString& chave)
{
    return WherePerfilRegra(campo, chave, true, false);
}

db::SqlCondition WherePerfilRegra(const QString& campo, const QString& chave, bool aspas, bool somentePesquisa)
{
    if (chaveEmBranco(chave)) return {};
    RegrasPerfil* r = service<RegrasPerfil>();
    return r ? r->CondicaoPerfilRegra(campo, chave, aspas, somentePesquisa) : db::SqlCondition();
}

FiltroPerfil FiltroPerfilRegra(const QString& campo, const QString& chave, bool aspas, bool somentePesquisa)
{
    // The field and the comparison kind are set before the key is tested, so a blank key still
    // yields a usable filter, one without codes that accepts every value.
    FiltroPerfil f;
    f.campo = campo;
    f.like = aspas;
    if (chaveEmBranco(chave)) return f;
    if (const std::optional<QStringList> v = ValoresPerfilRegra(chave, somentePesquisa)) f.codigos = *v;
    return f;
}

db::SqlCondition WherePerfilPastas(const QString& alias)
{
    struct Campo {
        const char* coluna;
        const char* chave;
        bool aspas;
    };
    static const Campo pastas[] = {
        {"Setor", "setor_custo", true},          {"Advogado", "advogado", true},
        {"Unidade", "unidade", true},            {"Planta", "unidade_planta", true},
        {"TipoDemanda", "tipo_demanda", true},   {"FaseP", "fase_projeto", true},
        {"Id_PrioridadeProc", "prioridade", false}, {"Tribunal", "tribunal", true},
        {"Instancia", "instancia", true},        {"TipoP", "tipo_projeto", true},
        {"Rito", "rito", true},                  {"Esfera", "esfera", true},
        {"P_ID_CLP_ID", "classificacao_pasta", false}, {"Id_Hierarquia", "hierarquia", false},
    };
    static const Campo objetos[] = {
        {"O.Objeto", "objeto", true},
        {"O.Psucesso_O", "possibilidade_perda", true},
        {"O.Id_Causa_Pedir", "causa_pedir", false},
        {"O.Id_Causa_Real", "causa_real", false},
    };
    // The alias is pasted into the SQL text and cannot be bound, so it must pass as part of a
    // column reference before any condition is built.
    if (!db::SqlCondition::isColumnReference(alias + QStringLiteral(".Codigo_Comp")))
        throw std::invalid_argument("WherePerfilPastas: invalid alias");
    QList<db::SqlCondition> c;
    for (const Campo& p : pastas)
        c << WherePerfilRegra(alias + QLatin1Char('.') + QString::fromLatin1(p.coluna), QString::fromLatin1(p.chave), p.aspas,
                              true);
    // Each object rule gets its own subquery, so a folder passes when one of its objects meets the
    // first rule and a different object meets the second.
    for (const Campo& o : objetos) {
        const db::SqlCondition r = WherePerfilRegra(QString::fromLatin1(o.coluna), QString::fromLatin1(o.chave), o.aspas, true);
        // An empty rule must be skipped here: its subquery would have nothing after WHERE, and
        // even an always-true one would drop the folders that have no object.
        if (WhereVazio(r)) continue;
        // Both texts go into one arg() call, so a "%" sequence inside the rule's SQL is not taken
        // for a placeholder. The values travel with the positional SQL in the same order.
        c << db::SqlCondition(QStringLiteral("%1.Codigo_Comp IN (SELECT O.Codigo_Comp FROM Rirod_ObjetosMov O WHERE %2)")
                                  .arg(alias, r.positionalSql()),
                              r.values());
    }
    // The subquery names the movement table M, so the caller's alias must be a different one;
    // otherwise the folder comparison would compare M with itself.
    if (const db::SqlCondition r = WherePerfilRegra(QStringLiteral("M.CodMov"), QStringLiteral("cod_mov"), true, true);
        !WhereVazio(r))
        c << db::SqlCondition(
            QStringLiteral("EXISTS (SELECT 1 FROM Rirod_ProcMov M WHERE M.Codigo_Comp = %1.Codigo_Comp AND %2)")
                .arg(alias, r.positionalSql()),
            r.values());
    return db::SqlCondition::allOf(c);
}

bool WhereVazio(const db::SqlCondition& condicao)
{
    // Whitespace is collapsed first, so " 1  = 1 " also counts as empty, while "1 = 0" remains a
    // real restriction.
    const QString t = condicao.positionalSql().simplified();
    return t.isEmpty() || t == QLatin1String("1 = 1") || t == QLatin1String("1=1");
}

db::SqlCondition CondicaoPerfilCliente(const QString& coluna)
{
    const auto regra = RegraPerfilCliente();
    if (!regra || regra->codigos.isEmpty()) return {};
    QVariantList codigos;
    for (const QString& c : regra->codigos) codigos << c;
    const db::SqlCondition in = db::SqlCondition::in(coluna, codigos);
    return regra->negada ? in.negated() : in;
}

db::SqlCondition FiltroPerfilCliente(const QString& campo, const QString& escolhidos, bool avisa)
{
    const auto regra = RegraPerfilCliente();
    if (!regra || regra->codigos.isEmpty()) return {};
    if (escolhidos.trimmed().isEmpty()) return CondicaoPerfilCliente(campo);
    for (const QString& c : ItensLista(escolhidos)) {
        // One test serves both kinds of rule. With codes A and B permitted, choosing C gives false
        // == false and is refused; with A and B refused, choosing A gives true == true and is
        // refused. The first refused client rejects the whole search.
        if (regra->codigos.contains(c) == regra->negada) {
            if (avisa) ui::warning(QStringLiteral("O cliente definido na pesquisa não está na sua regra de perfil !"));
            return db::SqlCondition(QStringLiteral("1 = 0"));
        }
    }
    return {};
}

} // namespace lavrix::core
