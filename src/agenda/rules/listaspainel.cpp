#include "agenda/rules/listaspainel.h"

#include "platform/db/query.h"

namespace lavrix::agenda {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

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
    if (f.instalacao == QLatin1String("Gorsk")) return a.status != QLatin1String("Bloqueado") && a.visivelAgenda && perfil;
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

TAgendas_BackOffice::TAgendas_BackOffice(db::Database db, QString meuAdvogado, bool admin)
    : m_db(std::move(db)), m_eu(std::move(meuAdvogado)), m_admin(admin)
{
}

bool TAgendas_BackOffice::EhBackOffice(const QString& advogado)
{
    if (m_ultimoCodigo && *m_ultimoCodigo == advogado) return m_ultimaResposta;
    const QVariant v = m_db.scalar(s("SELECT G.BackOffice FROM Rirod_Advogado A LEFT JOIN Rirod_GrupoAdvogado G "
                                     "ON G.Codigo = A.GrupoAdv WHERE A.Codigo = :c"),
                                   {{s("c"), advogado}});
    m_ultimoCodigo = advogado;
    m_ultimaResposta = v.isValid() && !v.isNull() && v.toInt() != 0;
    return m_ultimaResposta;
}

bool TAgendas_BackOffice::PodeDelegar(int subStatus, const QString& d)
{
    if (subStatus != 11) return false;
    return euBackOffice() ? (dono(d) || m_admin) : m_admin;
}

bool TAgendas_BackOffice::PodeAceitar(int subStatus, const QString& d)
{
    return (subStatus == 10 || subStatus == 11) && !dono(d) && (euBackOffice() || m_admin);
}

bool TAgendas_BackOffice::PodeRecusar(int subStatus, const QString& d)
{
    if (subStatus == 10) return euBackOffice() || m_admin;
    if (subStatus == 11 || subStatus == 30 || subStatus == 40) return (euBackOffice() && dono(d)) || m_admin;
    return false;
}

bool TAgendas_BackOffice::PodeClonar(int status, int subStatus, const QString& d)
{
    if (status != 0) return false;
    if (subStatus == 30 || subStatus == 40 || subStatus == 50 || subStatus == 80) return (euBackOffice() && dono(d)) || m_admin;
    return false;
}

bool TAgendas_BackOffice::PodeValidar(int status, int subStatus, const QString& d)
{
    return status == 2 && subStatus == 70 && ((euBackOffice() && dono(d)) || m_admin);
}

bool TAgendas_BackOffice::PodePersistir(int status, int subStatus, const QString& d) { return PodeValidar(status, subStatus, d); }
bool TAgendas_BackOffice::PodeGlosar(int status, int subStatus, const QString& d) { return PodeValidar(status, subStatus, d); }

} // namespace lavrix::agenda
