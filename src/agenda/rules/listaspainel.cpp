#include "agenda/rules/listaspainel.h"

#include "agenda/rules/ajusteagenda.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// In the folder's sector or unit: the same code, one of its group codes, or empty.
bool naHierarquia(const QString& codigo, const QString& daPasta)
{
    return codigo.isEmpty() || codigo == daPasta || CodigosGrupo(daPasta).contains(codigo);
}

} // namespace

QStringList CodigosGrupo(const QString& codigo)
{
    QStringList out;
    for (int i = 0; i < codigo.size(); ++i)
        if (codigo.at(i) == QLatin1Char('.') && i + 1 < codigo.size()) out << codigo.left(i + 1);
    return out;
}

bool AdvogadoOferecidoPrazoPara(const AdvogadoLista& a, const FiltroPrazoPara& f)
{
    const bool perfil = !f.regraPerfil || f.regraPerfil(a.codigo);
    const bool ativo = a.status == QLatin1String("Ativo");
    if (TemAjusteAgenda(f.instalacao, DiferencaAgenda::AdvogadoNaoBloqueado)) return a.status != QLatin1String("Bloqueado") && a.visivelAgenda && perfil;
    const bool basica = f.ordemServico ? ativo : ativo && a.visivelAgenda;
    if (!f.exibirSetorUnidade || (!f.listarSetor && !f.listarUnidade) || !f.pastaEncontrada) return basica && perfil;
    const bool noSetor = naHierarquia(a.setor, f.setorPasta);
    const bool naUnidade = naHierarquia(a.unidade, f.unidadePasta);
    bool oferecido = false;
    if (f.listarSetor && f.listarUnidade)
        oferecido = basica && noSetor && (f.unidadePasta.isEmpty() || naUnidade);
    else if (f.listarSetor)
        oferecido = basica && noSetor;
    else if (f.unidadePasta.isEmpty())
        oferecido = ativo && a.unidade.isEmpty();
    else
        oferecido = ativo && a.visivelAgenda && naUnidade;
    return oferecido && perfil;
}

bool CodMovOferecido(const CodMovLista& c, bool vinculoSetor, const QString& setorPasta)
{
    const bool basico =
        (c.status == QLatin1String("Ativo") || c.status == QLatin1String("A")) && !c.somentePastas && !c.aptoProtocolo;
    if (!basico) return false;
    if (vinculoSetor || setorPasta.isEmpty()) return true;
    return c.setor.isEmpty() || c.setor.startsWith(setorPasta) || CodigosGrupo(setorPasta).contains(c.setor);
}

ConsultaCodMov ConsultaListaCodMov(const QString& setor, const db::SqlCondition& perfil)
{
    ConsultaCodMov c;
    c.sql = s("SELECT mov.Codigo, mov.Descricao, mov.Status, mov.CM_Setor, mov.SomentePastas, mov.AptoProtocolo "
              "FROM Rirod_CodMov mov WHERE mov.Codigo NOT LIKE '%.'");
    if (!setor.isEmpty()) {
        c.sql += s(" AND (EXISTS (SELECT 1 FROM Rirod_Mov_Setor ms WHERE ms.cod_movimentacao = mov.Codigo AND ms.cod_setor = :setor)"
                   " OR NOT EXISTS (SELECT 1 FROM Rirod_Mov_Setor ms WHERE ms.cod_movimentacao = mov.Codigo))");
        c.params.insert(s("setor"), setor);
    }
    c.sql += perfil.andClause(s("perfil"));
    const db::Params p = perfil.params(s("perfil"));
    for (auto it = p.begin(); it != p.end(); ++it) c.params.insert(it.key(), it.value());
    c.sql += s(" ORDER BY mov.Descricao");
    return c;
}

QString SetorDaPasta(db::Database& db, const QString& pasta)
{
    if (pasta.trimmed().isEmpty()) return {};
    return db.scalar(s("SELECT Setor FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), pasta.trimmed()}}).toString();
}

} // namespace lavrix::agenda
