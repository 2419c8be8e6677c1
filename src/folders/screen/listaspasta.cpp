#include "folders/screen/listaspasta.h"

#include "folders/rules/diferencaspasta.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

struct Definicao {
    const char* nome;
    const char* sql;            // without the profile condition and the order
    const char* regra = nullptr; // profile-rule key, narrowing the column below
    const char* colunaRegra = nullptr;
    const char* ordem = "Descricao";
    // A list whose registry a later tab brings is opened once its table exists.
    const char* tabela = nullptr;
    // A list opened only under that boolean parameter.
    const char* parametro = nullptr;
};

// Group codes end in "."; the lists the user picks from hold leaf codes.
const Definicao kListas[] = {
    {"gruposAdvogados", "SELECT Codigo, Descricao FROM Rirod_GrupoAdvogado WHERE 1 = 1"},
    {"advogados", "SELECT Codigo, Nome, Setor, GrupoAdv, Status FROM Rirod_Advogado WHERE 1 = 1", nullptr, nullptr, "Nome"},
    {"instancias", "SELECT * FROM Rirod_Instancia WHERE 1 = 1", nullptr, nullptr, "1"},
    {"tribunais", "SELECT * FROM Rirod_Tribunais WHERE Codigo NOT LIKE '%.'"},
    {"unidades", "SELECT Codigo, Descricao FROM Rirod_Unidade WHERE 1 = 1"},
    {"cidades", "SELECT Cidade, UF FROM Rirod_Capitais WHERE 1 = 1", nullptr, nullptr, "Cidade"},
    {"codigosMov", "SELECT * FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.'"},
    {"decisoes", "SELECT * FROM Rirod_decisoes WHERE Codigo NOT LIKE '%.'"},
    {"objetos", "SELECT * FROM Rirod_Objetos WHERE 1 = 1"},
    {"workflows", "SELECT PW_ID, PW_Descricao, PW_Tipo FROM Rirod_Pastas_workflow WHERE 1 = 1", nullptr, nullptr,
     "PW_Descricao"},
    {"permissoesWorkflow", "SELECT * FROM Rirod_Pastas_workflow_Perm WHERE PWP_Usuarios = :usuario", nullptr, nullptr,
     "PWP_ID"},
    {"subStatusWorkflow", "SELECT ID, WSub_descricao FROM Rirod_pastas_Workflow_subStatus WHERE 1 = 1", nullptr, nullptr,
     "WSub_descricao"},
    {"tiposProjeto", "SELECT Codigo, Descricao FROM Rirod_TipoP tipop WHERE Codigo NOT LIKE '%.'", "tipo_projeto",
     "tipop.Codigo"},
    {"fases", "SELECT Codigo, Descricao FROM Rirod_FaseP WHERE 1 = 1", "fase_projeto", "Codigo"},
    {"codigosMovPesquisa", "SELECT Codigo, Descricao FROM Rirod_CodMov mov WHERE 1 = 1", "cod_mov", "mov.Codigo"},
    {"ritos", "SELECT Codigo, Descricao FROM Rirod_Rito WHERE 1 = 1", "rito", "Codigo"},
    {"correspondentes", "SELECT Codigo, Nome FROM Rirod_Advogado WHERE COALESCE(VisualizarCorrespPasta, 1) = 1", nullptr,
     nullptr, "Nome"},
    {"socios",
     "SELECT A.Codigo, A.Nome, A.Status FROM Rirod_Advogado A JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv "
     "WHERE COALESCE(G.Socio, 0) <> 0",
     nullptr, nullptr, "A.Nome"},
    {"esferas", "SELECT * FROM Rirod_Esfera WHERE 1 = 1", "esfera", "Descricao", "Descricao", "Rirod_Esfera"},
    {"tiposObjeto", "SELECT * FROM rirod_tipo_objeto WHERE 1 = 1", nullptr, nullptr, "1"},
    {"tiposDemanda", "SELECT * FROM Rirod_TipoDema WHERE 1 = 1", nullptr, nullptr, "1"},
    {"partesEnvolvidas", "SELECT Codigo, Descricao FROM Rirod_Outra_Parte WHERE 1 = 1", nullptr, nullptr, "Descricao",
     nullptr, "ParteEnvolvidaContraria"},
    {"varas", "SELECT Codigo, Descricao, Tipo, Vara FROM Rirod_Varas WHERE 1 = 1"},
    {"gruposCliente", "SELECT * FROM Rirod_GrupoCliente WHERE 1 = 1"},
    {"classificacoes", "SELECT * FROM Rirod_Classificacao_Pasta WHERE 1 = 1", nullptr, nullptr, "1"},
    {"possibilidadesPerda", "SELECT * FROM Rirod_P_Sucesso WHERE 1 = 1", nullptr, nullptr, "1", "Rirod_P_Sucesso"},
    {"prioridades", "SELECT * FROM Rirod_PrioridadeProc WHERE 1 = 1", nullptr, nullptr, "1", "Rirod_PrioridadeProc"},
    {"hierarquias", "SELECT * FROM Rirod_Hierarquia WHERE 1 = 1", nullptr, nullptr, "1", "Rirod_Hierarquia"},
};

const Definicao* definicao(const QString& nome)
{
    for (const Definicao& d : kListas)
        if (nome == QLatin1String(d.nome)) return &d;
    return nullptr;
}

} // namespace

ListasPasta::ListasPasta(db::Database db) : m_db(std::move(db)) {}
ListasPasta::~ListasPasta() = default;

QStringList ListasPasta::nomes()
{
    QStringList n;
    for (const Definicao& d : kListas) n << s(d.nome);
    return n;
}

QString ListasPasta::instrucao(const QString& nome, bool recarrega, db::Params& params) const
{
    const Definicao* d = definicao(nome);
    if (!d) return {};
    QString sql = s(d->sql);
    if (sql.contains(QLatin1String(":usuario"))) params.insert(s("usuario"), core::session().userCode);
    if (d->regra) {
        const db::SqlCondition c = core::WherePerfilRegra(s(d->colunaRegra), s(d->regra));
        sql += c.andClause(s("regra"));
        const db::Params p = c.params(s("regra"));
        for (auto it = p.cbegin(); it != p.cend(); ++it) params.insert(it.key(), it.value());
    }
    if (nome == QLatin1String("correspondentes")) {
        // With the setting on only the lawyers marked as correspondents (group
        // "05" in the Merrow installation); the reload also wants them active.
        const QVariant filtra = db::Database(m_db).scalar(s("SELECT filtra_correspondente FROM Rirod_Default_"));
        if (!filtra.isNull() && filtra.toInt() != 0)
            sql += TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::CorrespondentesPeloGrupo05)
                       ? s(" AND GrupoAdv = '05'")
                       : s(" AND Correspondente = 1");
        if (recarrega) sql += s(" AND Status = 'Ativo'");
    }
    return sql + s(" ORDER BY ") + s(d->ordem);
}

void ListasPasta::abre(bool recarrega)
{
    for (const Definicao& d : kListas) {
        const QString nome = s(d.nome);
        if (d.tabela && !m_db.tableExists(s(d.tabela))) continue;
        if (d.parametro && !core::datamGer().LeParametroLogico(s(d.parametro))) {
            if (const auto rs = m_listas.value(nome)) rs->close();
            continue;
        }
        std::shared_ptr<db::RecordSet>& rs = m_listas[nome];
        if (rs && rs->isActive() && !recarrega) continue;
        if (!rs) rs = std::make_shared<db::RecordSet>();
        rs->close();
        db::Params params;
        rs->setDatabase(m_db);
        rs->setSql(instrucao(nome, recarrega, params));
        rs->clearParams();
        for (auto it = params.cbegin(); it != params.cend(); ++it) rs->setParam(it.key(), it.value());
        rs->open();
    }
}

db::RecordSet* ListasPasta::lista(const QString& nome) const { return m_listas.value(nome).get(); }

void ListasPasta::somenteAdvogadosAtivos()
{
    db::RecordSet* rs = lista(s("advogados"));
    if (!rs) return;
    db::Params params;
    QString sql = instrucao(s("advogados"), false, params);
    sql.replace(s(" ORDER BY "), s(" AND Status = 'Ativo' ORDER BY "));
    if (rs->sql() == sql && rs->isActive()) return;
    rs->close();
    rs->setSql(sql);
    rs->open();
}

} // namespace lavrix::folders
