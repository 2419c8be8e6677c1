/*
 * Keeps the restrictions of the user's chosen profile rules in memory and maintains the tables
 * they come from. Loading clears everything, puts the client condition into the data module and
 * the table codes into a value list, and adds the members of group codes. Questions are then
 * answered from that memory, where a key without codes means no restriction. The link routines
 * write to the database and reload the cache after a successful change, except
 * ExcluiTabelaPerfilRegra, which leaves the reload to its caller.
 */
#include "shell/security/profiles/perfilregras.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "ui_common/pickers/resultadoseletor.h"
#include "platform/text/texthelpers.h"

#include <memory>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

// Holds the one shared pointer to the installed cache, null until installPerfilRegras runs. It is
// returned by reference so that the installer can replace it.
std::shared_ptr<PerfilRegras>& instalado()
{
    static std::shared_ptr<PerfilRegras> p;
    return p;
}

// Joins the four inputs with a separator that ordinary names do not contain, so two different
// pairs cannot run together into one key. Key "unidade" on field "P.Unidade" with quotes and
// without the search flag gives "unidade", "P.Unidade" and "10", parted by the separator.
QString chaveCache(const QString& campo, const QString& chave, bool aspas, bool somentePesquisa)
{
    return chave + QLatin1Char('\x1f') + campo + QLatin1Char('\x1f') + QLatin1Char(aspas ? '1' : '0')
           + QLatin1Char(somentePesquisa ? '1' : '0');
}

// A single quoted code counts as a list too: "'01'" and "01,02" do, "01" does not.
bool ehLista(const QString& texto) { return texto.contains(QLatin1Char(',')) || texto.contains(QLatin1Char('\'')); }

// The client (user) side of the link routines.
struct Vinculo {
    const char* tabela;       // the link table
    const char* coluna;       // its id column
    const char* cadastro;     // the registry the codes are looked up in
};
// These names are spliced into the SQL text, since identifiers cannot be bound as parameters; they
// must stay constants, while codes and ids go in as parameters.
const Vinculo kCliente{"Rirod_Perfil_Regra_Cliente", "id_cliente", "Rirod_CliFor"};
const Vinculo kUsuario{"Rirod_Perfil_Regra_Usuario", "id_usuario", "Rirod_Sistema"};

// Callers take a result of 0 or less as "no such code".
int idPorCodigo(db::Database& db, const Vinculo& v, const QString& codigo)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Codigo = :c").arg(s(v.coluna), s(v.cadastro)),
                     {{QStringLiteral("c"), codigo.trimmed()}})
        .toInt();
}

// Does nothing while no cache is installed, so a link can be written before the service exists.
void recarrega()
{
    if (auto& p = instalado()) p->CarregaPerfilRegra();
}

// Two paths with different failure rules. A list ignores the id and lets exceptions out to the
// caller; a single id or code turns them into false. Both commit before reloading the cache.
bool insereVinculo(const Vinculo& v, int regra, int id, const QString& texto)
{
    db::Database& db = core::database();
    const QString usuario = core::session().userCode;
    if (ehLista(texto)) {
        // A picker's list: the rule's links to the listed codes are made again.
        const QStringList codigos = ui_common::SeparaChaves(texto);
        // One transaction spans the whole list: an exception on the third code leaves before the
        // commit of the first two.
        db::Transaction t(db);
        for (const QString& codigo : codigos) {
            const db::Params p{{QStringLiteral("r"), regra}, {QStringLiteral("c"), codigo}, {QStringLiteral("u"), usuario}};
            // Deleting first keeps one link per client or user, even when the list names a code
            // twice. Links to codes outside the list stay as they are.
            db.exec(QStringLiteral("DELETE FROM %1 WHERE id_perfil_regra = :r AND %2 IN (SELECT %2 FROM %3 WHERE Codigo = :c)")
                        .arg(s(v.tabela), s(v.coluna), s(v.cadastro)),
                    {{QStringLiteral("r"), regra}, {QStringLiteral("c"), codigo}});
            // INSERT from SELECT takes the id straight from the registry, so a code that is not
            // there adds no row and raises no error.
            db.exec(QStringLiteral("INSERT INTO %1 (id_perfil_regra, %2, usuario, data_criacao) "
                                   "SELECT :r, %2, :u, %4 FROM %3 WHERE Codigo = :c")
                        .arg(s(v.tabela), s(v.coluna), s(v.cadastro), db.dialect().now()),
                    p);
        }
        t.commit();
        recarrega();
        return true;
    }
    try {
        // The code is looked up only when no id was given; an id from the caller wins over the
        // text.
        if (id == 0 && !texto.trimmed().isEmpty()) id = idPorCodigo(db, v, texto);
        if (id <= 0) return false;
        db::Transaction t(db);
        const db::Params p{{QStringLiteral("r"), regra}, {QStringLiteral("i"), id}, {QStringLiteral("u"), usuario}};
        // An existing link is left untouched, with its user and creation date, and still counts as
        // success.
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id_perfil_regra = :r AND %2 = :i").arg(s(v.tabela), s(v.coluna)),
                      p)
                .toInt()
            == 0)
            db.exec(QStringLiteral("INSERT INTO %1 (id_perfil_regra, %2, usuario, data_criacao) VALUES (:r, :i, :u, %3)")
                        .arg(s(v.tabela), s(v.coluna), db.dialect().now()),
                    p);
        t.commit();
        recarrega();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// True means the statement ran, not that a link existed. False means no usable id or an exception,
// which may also come from the reload after the delete.
bool excluiVinculo(const Vinculo& v, int regra, int id, const QString& codigo)
{
    try {
        db::Database& db = core::database();
        if (id == 0 && !codigo.trimmed().isEmpty()) id = idPorCodigo(db, v, codigo);
        if (id <= 0) return false;
        db.exec(QStringLiteral("DELETE FROM %1 WHERE id_perfil_regra = :r AND %2 = :i").arg(s(v.tabela), s(v.coluna)),
                {{QStringLiteral("r"), regra}, {QStringLiteral("i"), id}});
        recarrega();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// The key texts are what Rirod_Perfil_Regra_Tabela stores in its tabela column, so changing one
// cuts off the rows saved under it. The list is built once and never changed, which keeps the
// pointers handed out by chavePerfilRegra valid.
const QList<ChavePerfilRegra>& chavesPerfilRegra()
{
    static const QList<ChavePerfilRegra> chaves{
        {"setor_custo", "Setor de Custo", "Rirod_Setor", "Codigo", false, "Descricao", true, "IniciaTodosSetor"},
        {"advogado", "Advogado", "Rirod_Advogado", "Codigo", false, "Nome", false, "IniciaAdvAtivo"},
        {"unidade", "Unidade", "Rirod_Unidade", "Codigo", false, "Descricao", true, "IniciaUnidade"},
        {"unidade_planta", "Unidade\\Planta", "Rirod_Plantas", "Descricao", false, "Descricao", true, "IniciaPlanta"},
        {"tipo_demanda", "Status Cliente", "Rirod_TipoDema", "Codigo", false, "Codigo", true, "IniciaTipoDemanda"},
        {"fase_projeto", "Fase de Projeto", "Rirod_FaseP", "Codigo", false, "Descricao", true, "IniciaFase"},
        {"tipo_projeto", "Tipo de Projeto", "Rirod_TipoP", "Codigo", false, "Descricao", true, "IniciaTipoP"},
        {"rito", "Rito", "Rirod_Rito", "Codigo", false, "Codigo", false, "IniciaRito"},
        {"esfera", "Esfera", "Rirod_Esfera", "Descricao", false, "Descricao", false, "IniciaEsfera"},
        {"prioridade", "Prioridade", "Rirod_PrioridadeProc", "Id", true, "Descricao", false, "IniciaPrioridade"},
        {"possibilidade_perda", "Possibilidade de Perda", "Rirod_P_Sucesso", "Codigo", false, "Codigo", true,
         "IniciaPossibilidadePerda"},
        {"tribunal", "Tribunal", "Rirod_Tribunais", "Codigo", false, "Descricao", true, "IniciaTribunais"},
        {"instancia", "Instância", "Rirod_Instancia", "Codigo", false, "Descicao", false, "IniciaInstancia"},
        {"objeto", "Objetos", "Rirod_Objetos", "Codigo", false, "Descricao", true, "IniciaObjetos"},
        {"causa_pedir", "Causa Pedir", "Rirod_Causa_Pedir", "Id_Causa_Pedir", true, "Descricao", false, "IniciaCausaPedir"},
        {"causa_real", "Causa Real", "Rirod_Causa_Real", "Id_Causa_Real", true, "Descricao", false, "IniciaCausaReal"},
        {"cod_mov", "Movimentação", "Rirod_CodMov", "Codigo", false, "Descricao", true, "IniciaTipoMov"},
        {"classificacao_pasta", "Classificação de Processo", "Rirod_Classificacao_Pasta", "CLP_ID", true, "DESCRICAO", false,
         "IniciaClacificacaoPasta"},
        {"hierarquia", "Hierarquia", "Rirod_Hierarquia", "Id", true, "Descricao", false, "IniciaHierarquia"},
    };
    return chaves;
}

// Exact, case-sensitive match; an unknown key gives null, which callers have to test for.
const ChavePerfilRegra* chavePerfilRegra(const QString& chave)
{
    for (const ChavePerfilRegra& c : chavesPerfilRegra())
        if (chave == QLatin1String(c.chave)) return &c;
    return nullptr;
}

QList<int> idsPerfis(const QString& ids)
{
    QList<int> out;
    // "3, x,,7,-1" gives 3 and 7: blanks around a number are trimmed, while text, empty items and
    // numbers below 1 drop out. Duplicates are kept.
    for (const QString& i : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = i.trimmed().toInt(&ok);
        if (ok && n > 0) out << n;
    }
    return out;
}

// --- the cache -----------------------------------------------------------------------------

void PerfilRegras::CarregaPerfilRegra()
{
    // The session must already hold the chosen ids, the user and the exception setting, because
    // the whole load is built from them.
    const core::Session& se = core::session();
    CarregaPerfilRegra(core::database(), se.profileIds, se.userId, se.profileRuleKind);
}

void PerfilRegras::CarregaPerfilRegra(db::Database& db, const QString& ids, int idUsuario, int regraExcecao)
{
    // Cleared before anything else, or codes of the former rules and conditions built from them
    // would survive the load.
    Limpa();
    const QList<int> regras = idsPerfis(ids);
    // Without a chosen rule the cache stays empty, which lifts all restrictions:
    // PermitePerfilRegra then answers true for any value.
    if (regras.isEmpty()) return;
    QVariantList lista;
    for (int r : regras) lista << r;
    const db::SqlCondition escolhidas = db::SqlCondition::in(QStringLiteral("R.id"), lista);

    // 1. The clients of the chosen rules that are linked to the user and
    // share the exception setting.
    db::Params p = escolhidas.params();
    p.insert(QStringLiteral("usuario"), idUsuario);
    p.insert(QStringLiteral("excecao"), regraExcecao);
    // DISTINCT because a client linked to two of the chosen rules would otherwise appear twice. A
    // rule with the other exception setting, or without a link to this user, contributes no
    // client.
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT C.Codigo FROM Rirod_Perfil_Regra_Cliente RC "
                                           "JOIN Rirod_Perfil_Regra R ON R.id = RC.id_perfil_regra "
                                           "JOIN Rirod_CliFor C ON C.id_cliente = RC.id_cliente "
                                           "WHERE R.regra_excecao = :excecao AND EXISTS (SELECT 1 FROM Rirod_Perfil_Regra_Usuario U "
                                           "WHERE U.id_perfil_regra = R.id AND U.id_usuario = :usuario) AND ")
                                + escolhidas.text() + QStringLiteral(" ORDER BY C.Codigo"),
                            p);
    RegraCliente cliente;
    // With setting 1 the listed clients are the ones shut out; otherwise they are the ones
    // allowed.
    cliente.negada = regraExcecao == 1;
    while (q.next()) cliente.codigos << q.text(QStringLiteral("Codigo"));
    // Without codes the condition stays unset, as Limpa left it, and the clients are not
    // restricted.
    if (!cliente.codigos.isEmpty()) core::datamGer().regraClientePerfil = cliente;

    // 2. The codes of the chosen rules, each group code followed by its members.
    const db::SqlCondition tabelas = db::SqlCondition::in(QStringLiteral("id_perfil_regra"), lista);
    db::Query t = db.select(QStringLiteral("SELECT codigo, tabela, RestringePesquisa FROM Rirod_Perfil_Regra_Tabela WHERE ")
                                + tabelas.text() + QStringLiteral(" ORDER BY tabela, codigo"),
                            tabelas.params());
    // The rows are read to the end before any group is expanded, because the expansion runs
    // queries of its own on the same database.
    QList<ValorPerfilRegra> lidos;
    while (t.next())
        lidos << ValorPerfilRegra{t.text(QStringLiteral("tabela")), t.text(QStringLiteral("codigo")),
                                  t.value(QStringLiteral("RestringePesquisa")).toInt() != 0};
    for (const ValorPerfilRegra& v : lidos) {
        m_valores << v;
        if (v.codigo.endsWith(QLatin1Char('.'))) ExpandeGrupoPerfilRegra(db, v);
    }
}

// Adds the registry codes that begin with the group code. For "01." with registry rows "01.",
// "01.001" and "01.002", the last two join the list; the group itself is already there.
void PerfilRegras::ExpandeGrupoPerfilRegra(db::Database& db, const ValorPerfilRegra& grupo)
{
    const ChavePerfilRegra* c = chavePerfilRegra(grupo.chave);
    // Keys marked as not expanding keep the group code alone.
    if (!c || !c->expande) return;
    try {
        const QString coluna = s(c->coluna);
        const db::SqlCondition prefixo = db::SqlCondition::startsWith(coluna, grupo.codigo);
        db::Query q = db.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1").arg(coluna, s(c->tabela), prefixo.text()),
                                prefixo.params());
        QStringList membros;
        while (q.next()) membros << q.value(0).toString();
        if (membros.size() <= 1) return;
        for (const QString& m : membros) {
            // Members inherit the group's folder flag: a flagged group must
            // let its members' folders through.
            if (m != grupo.codigo) m_valores << ValorPerfilRegra{grupo.chave, m, grupo.restringePesquisa};
        }
    } catch (const std::exception& e) {
        // A failed expansion is logged and the load goes on, so one broken group does not cost the
        // user the remaining rules.
        core::GravaLog({}, {}, QStringLiteral("Erro ao definir regra de perfil->") + QString::fromUtf8(e.what()));
    }
}

void PerfilRegras::Limpa()
{
    // The client condition lives in the data module, not in this object, so it has to be reset
    // there.
    core::datamGer().regraClientePerfil.reset();
    m_valores.clear();
    // Built conditions depend on the value list and must go with it.
    m_condicoes.clear();
}

// The three outcomes: a listed code is allowed, an unlisted one is refused when its key has other
// codes, and a key without codes allows everything. With "01" and "02" under "unidade", "03" is
// refused. Groups need no prefix test here, since their members were added at load.
bool PerfilRegras::PermitePerfilRegra(const QString& chave, const QString& valor)
{
    bool temChave = false;
    for (const ValorPerfilRegra& v : m_valores) {
        if (v.chave != chave) continue;
        if (v.codigo == valor) return true;
        temChave = true;
    }
    return !temChave;
}

std::optional<QStringList> PerfilRegras::ValoresPerfilRegra(const QString& chave, bool somentePesquisa)
{
    QStringList codigos;
    for (const ValorPerfilRegra& v : m_valores)
        if (v.chave == chave && (!somentePesquisa || v.restringePesquisa)) codigos << v.codigo;
    // No value means "no restriction", so callers never get an empty list. With somentePesquisa, a
    // key whose codes all lack the folder flag ends here as well.
    if (codigos.isEmpty()) return std::nullopt;
    return codigos;
}

std::optional<core::RegrasPerfil::RegraCliente> PerfilRegras::RegraPerfilCliente()
{
    return core::datamGer().regraClientePerfil;
}

db::SqlCondition PerfilRegras::CondicaoPerfilRegra(const QString& campo, const QString& chave, bool aspas,
                                                   bool somentePesquisa)
{
    // Lookup lists ask again each time they open: what was built is kept,
    // under every input that shaped it.
    const QString k = chaveCache(campo, chave, aspas, somentePesquisa);
    // Entries stay valid until Limpa, so a change to the value list has to pass through a reload.
    if (const auto it = m_condicoes.constFind(k); it != m_condicoes.constEnd()) return *it;
    // The class name in the call is needed: without it this override would call itself without
    // end.
    const db::SqlCondition c = core::RegrasPerfil::CondicaoPerfilRegra(campo, chave, aspas, somentePesquisa);
    m_condicoes.insert(k, c);
    return c;
}

// Installs the cache on first use, so the reference is valid even before the start routine has
// run; the cache may still be empty.
PerfilRegras& perfilRegras()
{
    if (!instalado()) installPerfilRegras();
    return *instalado();
}

void installPerfilRegras()
{
    // The service registry gets the same object, so screens asking through core::RegrasPerfil see
    // what is loaded here. Calling this again replaces the cache with an empty one.
    instalado() = std::make_shared<PerfilRegras>();
    core::installService<core::RegrasPerfil>(instalado());
}

// --- links ---------------------------------------------------------------------------------

bool InsereClientePerfilRegra(int regra, int idCliente, const QString& texto)
{
    return insereVinculo(kCliente, regra, idCliente, texto);
}

bool ExcluiClientePerfilRegra(int regra, int idCliente, const QString& codigo)
{
    return excluiVinculo(kCliente, regra, idCliente, codigo);
}

bool PerfilRegras::InsereClientePerfilRegra(int regra, int idCliente)
{
    // The namespace is needed because the member of the same name hides the free function. The
    // empty text selects the single-id path, which refuses ids of 0 or less.
    return shell::InsereClientePerfilRegra(regra, idCliente, QString());
}

bool PerfilRegras::ExcluiClientePerfilRegra(int regra, int idCliente)
{
    return shell::ExcluiClientePerfilRegra(regra, idCliente, QString());
}

bool InsereUsuarioPerfilRegra(int regra, int idUsuario, const QString& texto)
{
    return insereVinculo(kUsuario, regra, idUsuario, texto);
}

bool ExcluiUsuarioPerfilRegra(int regra, int idUsuario, const QString& codigo)
{
    return excluiVinculo(kUsuario, regra, idUsuario, codigo);
}

bool InsereTabelaPerfilRegra(int regra, const QString& chave, const QString& lista, bool restringeDebite,
                             bool restringeFichaTempo, bool restringePastas)
{
    // A text without comma or quote stores nothing and still returns true, so a caller with the
    // single code "01" must pass "01,".
    if (!ehLista(lista)) return true;
    db::Database& db = core::database();
    db::Transaction t(db);
    for (const QString& codigo : ui_common::SeparaChaves(lista)) {
        const db::Params chaveLinha{{QStringLiteral("r"), regra}, {QStringLiteral("t"), chave}, {QStringLiteral("c"), codigo}};
        // Delete and insert replace an existing row, so the code stays single and takes the new
        // search flags.
        db.exec(QStringLiteral("DELETE FROM Rirod_Perfil_Regra_Tabela WHERE id_perfil_regra = :r AND tabela = :t AND codigo = :c"),
                chaveLinha);
        db::Params p = chaveLinha;
        p.insert(QStringLiteral("u"), core::session().userCode);
        p.insert(QStringLiteral("p"), restringePastas ? 1 : 0);
        p.insert(QStringLiteral("ft"), restringeFichaTempo ? 1 : 0);
        p.insert(QStringLiteral("d"), restringeDebite ? 1 : 0);
        db.exec(QStringLiteral("INSERT INTO Rirod_Perfil_Regra_Tabela (id_perfil_regra, codigo, tabela, usuario, data_criacao, "
                               "RestringePesquisa, RestringePesquisaFT, RestringePesquisaDebite) "
                               "VALUES (:r, :c, :t, :u, %1, :p, :ft, :d)")
                    .arg(db.dialect().now()),
                p);
    }
    t.commit();
    // Reloaded after the commit, so the cache is never built from rows that a failed commit would
    // take back.
    recarrega();
    return true;
}

// The cache is not rebuilt here; after the last deletion the caller must run CarregaPerfilRegra,
// or the deleted code keeps restricting.
bool ExcluiTabelaPerfilRegra(int id)
{
    return core::database().exec(QStringLiteral("DELETE FROM Rirod_Perfil_Regra_Tabela WHERE id = :id"),
                                 {{QStringLiteral("id"), id}})
           > 0;
}

} // namespace lavrix::shell
