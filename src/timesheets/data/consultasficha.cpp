#include "timesheets/data/consultasficha.h"

#include "core/routines/leiturasdaexecucao.h"
#include "core/routines/unidades.h"
#include "core/services/regrasperfil.h"
#include "platform/db/query.h"

#include <QHash>
#include <QSet>

namespace lavrix::timesheets {

namespace {

ListaCodigos listaCodigos(db::Database& db, const QString& sql, const db::Params& p = {})
{
    ListaCodigos l;
    db::Query q = db.select(sql, p);
    while (q.next()) l.append({q.value(0).toString().trimmed(), q.value(1).toString()});
    return l;
}

} // namespace

ConfiguracaoFicha LeConfiguracaoFicha(db::Database& db)
{
    return core::lidoNaExecucao(db, "ConfiguracaoFicha", QString(), [&] {
        ConfiguracaoFicha c;
        db::Query q = db.select(QStringLiteral("SELECT FichaTempoSimplificada, Mostra_valor_FT, Budget_Horas, Seg_Alta, "
                                              "usa_pasta_confidencial, LanVenda, lanvendaExt, Lan_G_Venda, Dt_Fecha, dt_bloq_ft, UsaFranquiaPeriodo "
                                              "FROM Rirod_Default_"));
        if (!q.next()) return c;
        c.fichaSimplificada = q.toInt(QStringLiteral("FichaTempoSimplificada")) != 0;
        c.mostraValor = q.toInt(QStringLiteral("Mostra_valor_FT")) != 0;
        c.budgetHoras = q.toInt(QStringLiteral("Budget_Horas")) != 0;
        c.segAlta = q.toInt(QStringLiteral("Seg_Alta")) != 0;
        c.usaPastaConfidencial = q.toInt(QStringLiteral("usa_pasta_confidencial")) != 0;
        c.lanVenda = q.text(QStringLiteral("LanVenda")).trimmed();
        c.lanVendaExt = q.text(QStringLiteral("lanvendaExt")).trimmed();
        c.lanGVenda = q.text(QStringLiteral("Lan_G_Venda")).trimmed();
        c.dtFecha = q.dateTime(QStringLiteral("Dt_Fecha")).date();
        c.dtBloqFt = q.dateTime(QStringLiteral("dt_bloq_ft")).date();
        c.usaFranquiaPeriodo = q.toInt(QStringLiteral("UsaFranquiaPeriodo")) != 0;
        return c;
    });
}

AdvogadoFicha LeAdvogadoFicha(db::Database& db, const QString& codigo)
{
    AdvogadoFicha a;
    if (codigo.isEmpty()) return a;
    db::Query q = db.select(QStringLiteral("SELECT Setor, Unidade FROM Rirod_Advogado WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    if (!q.next()) return a;
    a.cadastrado = true;
    a.setor = q.text(QStringLiteral("Setor")).trimmed();
    a.unidade = q.text(QStringLiteral("Unidade")).trimmed();
    return a;
}

QString TipoServicoPadrao(db::Database& db)
{
    const ListaCodigos l = listaCodigos(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Codigo WHERE padrao = 1 LIMIT 2"));
    return l.size() == 1 ? l.first().first : QString();
}

bool TipoServicoBloqueado(db::Database& db, const QString& tipo)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(Bloqueado, 0) FROM Rirod_Codigo WHERE Codigo = :t"), {{QStringLiteral("t"), tipo}})
               .toInt() != 0;
}

QString TipoServicoDoMovimento(db::Database& db, int mov)
{
    if (mov <= 0) return {};
    return db.scalar(QStringLiteral("SELECT C.Codigo_TipoServico FROM Rirod_ProcMov M JOIN Rirod_CodMov C ON C.Codigo = M.CodMov "
                                    "WHERE M.Ident = :m"),
                     {{QStringLiteral("m"), mov}})
        .toString()
        .trimmed();
}

QString DescricaoPasta(db::Database& db, const QString& pasta)
{
    if (pasta.isEmpty()) return {};
    return db.scalar(QStringLiteral("SELECT Descricao FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{QStringLiteral("p"), pasta}}).toString();
}

bool ExistemUnidades(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM Rirod_Unidade LIMIT 1")).isValid();
}

ListaCodigos ListaAdvogados(db::Database& db, bool somenteAtivos)
{
    return listaCodigos(db, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado")
                         + (somenteAtivos ? QStringLiteral(" WHERE Status = 'Ativo'") : QString()) + QStringLiteral(" ORDER BY Nome"));
}

ListaCodigos ListaTiposServico(db::Database& db)
{
    return listaCodigos(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Codigo ORDER BY Descricao"));
}

ListaCodigos ListaSetores(db::Database& db, bool porDescricao)
{
    return listaCodigos(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor WHERE Codigo NOT LIKE '%.' ORDER BY ")
                         + (porDescricao ? QStringLiteral("Descricao") : QStringLiteral("Codigo")));
}

ListaCodigos ListaUnidades(db::Database& db)
{
    return listaCodigos(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Codigo"));
}

ListaCodigos ListaAdvogadosPerfil(db::Database& db, bool somenteAtivos)
{
    const std::optional<QStringList> regra = core::ValoresPerfilRegra(QStringLiteral("advogado"), false);
    ListaCodigos l = ListaAdvogados(db, somenteAtivos);
    if (!regra) return l;
    const core::FiltroPerfil filtro{QStringLiteral("Codigo"), *regra};
    l.removeIf([&](const QPair<QString, QString>& a) { return filtro.vazio() || !filtro.aceita(a.first); });
    return l;
}

ListaCodigos ListaUnidadesAtivasPerfil(db::Database& db)
{
    const QStringList permitidas = core::FiltraUnidadesAtivas(db);
    const QSet<QString> conjunto(permitidas.begin(), permitidas.end());
    ListaCodigos l = ListaUnidades(db);
    l.removeIf([&](const QPair<QString, QString>& u) { return !conjunto.contains(u.first); });
    return l;
}

QString NomeCodigoFicha(db::Database& db, const QString& campo, const QString& codigo)
{
    static const QHash<QString, QString> sql{
        {QStringLiteral("Cliente"), QStringLiteral("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c")},
        {QStringLiteral("Tipo"), QStringLiteral("SELECT Descricao FROM Rirod_Codigo WHERE Codigo = :c")},
        {QStringLiteral("Setor"), QStringLiteral("SELECT Descricao FROM Rirod_Setor WHERE Codigo = :c")},
        {QStringLiteral("Unidade"), QStringLiteral("SELECT Descricao FROM Rirod_Unidade WHERE Codigo = :c")}};
    const auto it = sql.constFind(campo);
    if (it == sql.cend() || codigo.trimmed().isEmpty()) return {};
    return db.scalar(*it, {{QStringLiteral("c"), codigo.trimmed()}}).toString().trimmed();
}

bool ClienteExiste(db::Database& db, const QString& codigo)
{
    if (codigo.trimmed().isEmpty()) return false;
    return db.scalar(QStringLiteral("SELECT 1 FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), codigo.trimmed()}}).isValid();
}

QStringList ContatosCliente(db::Database& db, const QString& cliente, bool somenteAtivos)
{
    QStringList nomes;
    db::Query q = db.select(QStringLiteral("SELECT Nome FROM Rirod_Contato_Cli WHERE Cliente = :c")
                                + (somenteAtivos ? QStringLiteral(" AND COALESCE(Status, 0) = 0") : QString())
                                + QStringLiteral(" ORDER BY Nome"),
                            {{QStringLiteral("c"), cliente.trimmed()}});
    while (q.next())
        if (const QString n = q.text(QStringLiteral("Nome")).trimmed(); !n.isEmpty()) nomes << n;
    return nomes;
}

bool FichaInseridaDesde(db::Database& db, const QString& usuario, const QString& advogado, const QDateTime& desde)
{
    const QString nome = db.scalar(QStringLiteral("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :a"), {{QStringLiteral("a"), advogado}})
                             .toString()
                             .left(15);
    const QString web = nome.isEmpty() ? QString() : QStringLiteral("%WEB-") + nome + QStringLiteral("%");
    return db.scalar(QStringLiteral("SELECT 1 FROM Rirod_AUDIT WHERE lower(Arquivo) = 'tficha' AND lower(Operacao) = 'inserir' "
                                    "AND (Usuario = :u OR (:web <> '' AND Usuario LIKE :web)) AND Hora >= :desde LIMIT 1"),
                     {{QStringLiteral("u"), usuario}, {QStringLiteral("web"), web}, {QStringLiteral("desde"), desde}})
        .isValid();
}

} // namespace lavrix::timesheets
