#include "timesheets/data/valoresficha.h"

#include "timesheets/data/fichatempo.h"

#include "core/routines/datas.h"
#include "core/routines/fichasdaexecucao.h"
#include "core/routines/leiturasdaexecucao.h"
#include "platform/db/query.h"

#include <cmath>

namespace lavrix::timesheets {

ConfiguracaoValorFicha LeConfiguracaoValorFicha(db::Database& db)
{
    return core::lidoNaExecucao(db, "ConfiguracaoValorFicha", QString(), [&] {
        ConfiguracaoValorFicha c;
        db::Query q = db.select(QStringLiteral("SELECT Forca_cumprimento_Contr, Naoutil, dia_trava_ft, TempoMinFT, Permite_FT_NOID, PRCONTA_SETOR, "
                                               "obriga_unidade FROM Rirod_Default_"));
        if (!q.next()) return c;
        c.forcaContrato = q.toInt(QStringLiteral("Forca_cumprimento_Contr")) != 0;
        c.naoUtil = q.toDouble(QStringLiteral("Naoutil"));
        c.diaTravaFt = q.toInt(QStringLiteral("dia_trava_ft"));
        c.tempoMinFt = q.toInt(QStringLiteral("TempoMinFT"));
        c.permiteSemPasta = q.toInt(QStringLiteral("Permite_FT_NOID")) != 0;
        c.contaPorSetor = q.toInt(QStringLiteral("PRCONTA_SETOR")) != 0;
        c.obrigaUnidade = q.toInt(QStringLiteral("obriga_unidade")) != 0;
        return c;
    });
}

Currency GetValorHora(db::Database& db, const QString& advogado, const QString& cliente)
{
    db::Query h = db.select(QStringLiteral("SELECT HoraTrab FROM Rirod_Horas WHERE Advogado = :a AND Cliente = :c"),
                            {{QStringLiteral("a"), advogado}, {QStringLiteral("c"), cliente}});
    if (h.next()) return h.money(QStringLiteral("HoraTrab"));
    db::Query a = db.select(QStringLiteral("SELECT Hora FROM Rirod_Advogado WHERE Codigo = :a"), {{QStringLiteral("a"), advogado}});
    return a.next() ? a.money(QStringLiteral("Hora")) : Currency();
}

Currency GetValorTarefa(db::Database& db, const QString& tipo)
{
    if (tipo.isEmpty()) return {};
    db::Query q = db.select(QStringLiteral("SELECT Valor FROM Rirod_Codigo WHERE Codigo = :t"), {{QStringLiteral("t"), tipo}});
    return q.next() ? q.money(QStringLiteral("Valor")) : Currency();
}

FranquiaCliente LeFranquiaCliente(db::Database& db, const QString& cliente, const QString& advogado)
{
    FranquiaCliente f;
    db::Query c = db.select(QStringLiteral("SELECT Carencia, TipoCarencia FROM Rirod_CliFor WHERE Codigo = :c"),
                            {{QStringLiteral("c"), cliente}});
    if (c.next()) {
        f.horas = c.toInt(QStringLiteral("Carencia"));
        f.tipo = c.toInt(QStringLiteral("TipoCarencia"));
    }
    f.advogadoConta = db.scalar(QStringLiteral("SELECT Carencia FROM Rirod_Advogado WHERE Codigo = :a"),
                                {{QStringLiteral("a"), advogado}})
                          .toInt() == 1;
    return f;
}

int MinutosUsadosNoMes(db::Database& db, const QString& cliente, const QDate& data, int numeroExcluido,
                       bool ponderaNaoUtil, double naoUtil)
{
    core::enviaFichasPendentes(db);
    const QDate inicio(data.year(), data.month(), 1);
    db::Query q = db.select(QStringLiteral("SELECT Data, Tempo FROM Rirod_FichaT WHERE Cliente = :c AND Status = 0 "
                                           "AND Data >= :i AND Data <= :f AND Numero <> :n"),
                            {{QStringLiteral("c"), cliente},
                             {QStringLiteral("i"), inicio},
                             {QStringLiteral("f"), inicio.addMonths(1).addDays(-1)},
                             {QStringLiteral("n"), numeroExcluido}});
    const core::Feriados feriados = ponderaNaoUtil ? core::Feriados::carrega(db) : core::Feriados();
    double total = 0;
    while (q.next()) {
        const int m = MinutosDe(q.text(QStringLiteral("Tempo")));
        const bool pondera = ponderaNaoUtil && !core::DiaUtil(q.date(QStringLiteral("Data")), feriados);
        total += pondera ? m * (1 + naoUtil / 100) : m;
    }
    return int(std::floor(total + 1e-9));
}

ExigenciasCliente LeExigenciasCliente(db::Database& db, const QString& cliente)
{
    return core::lidoNaExecucao(db, "ExigenciasCliente", cliente, [&] {
        ExigenciasCliente e;
        db::Query q = db.select(QStringLiteral("SELECT PConta, SolicitanteFT, Status FROM Rirod_CliFor WHERE Codigo = :c"),
                                {{QStringLiteral("c"), cliente}});
        if (!q.next()) return e;
        e.existe = true;
        e.conta = q.toInt(QStringLiteral("PConta")) == 1;
        e.solicitante = q.toInt(QStringLiteral("SolicitanteFT")) != 0;
        e.status = q.text(QStringLiteral("Status")).trimmed();
        return e;
    });
}

bool ClienteTemContasDoSetor(db::Database& db, const QString& cliente, const QString& setor)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ProjetoConta WHERE Cliente = :c "
                                    "AND (Setor_Custo = :s OR Setor_Custo IS NULL OR Setor_Custo = '')"),
                     {{QStringLiteral("c"), cliente}, {QStringLiteral("s"), setor}})
               .toInt() > 0;
}

MoedaContrato LeMoedaContrato(db::Database& db, const QString& numero)
{
    if (numero.isEmpty()) return MoedaContrato{};
    return core::lidoNaExecucao(db, "MoedaContrato", numero, [&] {
        MoedaContrato m;
        db::Query q = db.select(QStringLiteral("SELECT Moeda, FranquiaTetoFT FROM Rirod_Contratos WHERE Numero = :n"),
                                {{QStringLiteral("n"), numero}});
        if (!q.next()) return m;
        m.existe = true;
        m.moeda = q.text(QStringLiteral("Moeda")).trimmed();
        m.franquiaTeto = q.toInt(QStringLiteral("FranquiaTetoFT")) != 0;
        return m;
    });
}

std::optional<bool> SetorAtivo(db::Database& db, const QString& setor)
{
    return core::lidoNaExecucao(db, "SetorAtivo", setor, [&]() -> std::optional<bool> {
        db::Query q = db.select(QStringLiteral("SELECT Ativo FROM Rirod_Setor WHERE Codigo = :s"), {{QStringLiteral("s"), setor}});
        if (!q.next()) return std::nullopt;
        return q.isNull(QStringLiteral("Ativo")) || q.toInt(QStringLiteral("Ativo")) != 0;
    });
}

std::optional<QString> SolicitanteDaConta(db::Database& db, const QString& cliente, const QString& conta)
{
    db::Query q = db.select(QStringLiteral("SELECT Solicitante FROM Rirod_ProjetoConta WHERE Cliente = :c AND Codigo = :k"),
                            {{QStringLiteral("c"), cliente}, {QStringLiteral("k"), conta}});
    if (!q.next()) return std::nullopt;
    return q.text(QStringLiteral("Solicitante")).trimmed();
}

QString TipoContrato(db::Database& db, const QString& numero)
{
    if (numero.isEmpty()) return {};
    return db.scalar(QStringLiteral("SELECT Tipo FROM Rirod_Contratos WHERE Numero = :n"), {{QStringLiteral("n"), numero}})
        .toString()
        .trimmed();
}

QDate UltimaDataFaturada(db::Database& db, const QString& cliente)
{
    core::enviaFichasPendentes(db);
    db::Query q = db.select(QStringLiteral("SELECT MAX(Data) AS Ultima FROM Rirod_FichaT WHERE Cliente = :c "
                                           "AND Fatura IS NOT NULL AND Fatura <> ''"),
                            {{QStringLiteral("c"), cliente}});
    return q.next() ? q.date(QStringLiteral("Ultima")) : QDate();
}

std::optional<RegrasPasta> LeRegrasPasta(db::Database& db, const QString& pasta)
{
    return core::lidoNaExecucao(db, "RegrasPasta", pasta, [&]() -> std::optional<RegrasPasta> {
        db::Query q = db.select(QStringLiteral("SELECT Cliente, Litis, GeraFt, Contrato FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                                {{QStringLiteral("p"), pasta}});
        if (!q.next()) return std::nullopt;
        return RegrasPasta{q.text(QStringLiteral("Cliente")).trimmed(), q.toInt(QStringLiteral("Litis")) != 0,
                           q.toInt(QStringLiteral("GeraFt")), q.text(QStringLiteral("Contrato")).trimmed()};
    });
}

bool ClienteNoLitisconsorcio(db::Database& db, const QString& pasta, const QString& cliente)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Litis WHERE Codigo_Comp = :p AND Cliente = :c"),
                     {{QStringLiteral("p"), pasta}, {QStringLiteral("c"), cliente}})
               .toInt() > 0;
}

} // namespace lavrix::timesheets
