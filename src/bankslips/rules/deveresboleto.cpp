#include "bankslips/rules/deveresboleto.h"

#include "bankslips/data/boletodados.h"
#include "core/routines/calendario.h"

namespace lavrix::bankslips {

QDateTime DataProtesto(const QDateTime& vencimento, bool protestar, std::optional<int> dias, std::optional<int> tipo,
                       const core::Feriados& feriados)
{
    if (!protestar || !tipo || *tipo < 0 || !vencimento.isValid()) return {};
    const int n = dias.value_or(5);
    if (*tipo == 1) return core::Calendario(feriados).SomaDiasUteis(vencimento, n);
    return vencimento.addDays(n);
}

QString LinhaGerenciadorBoleto(const QString& texto, const QDateTime& momento)
{
    return QLatin1Char('\r') + texto + QLatin1Char('(') + momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
           QLatin1Char(')');
}

void DeveresInsercaoBoleto(db::Database& db, int boleto)
{
    const std::optional<RegrasContaBoleto> r = LeRegrasContaDoBoleto(db, boleto);
    if (!r) return;
    core::Feriados feriados;
    if (r->protestar && r->tipoDias == 1)
        for (const auto& [dia, mes] : LeFeriados(db)) feriados.adiciona(dia, mes);
    GravaRegrasContaNoBoleto(db, boleto, *r, DataProtesto(r->vencimento, r->protestar, r->diasProtestar, r->tipoDias, feriados));
}

int AlteraVencimentoBoleto(db::Database& db, int boleto, const QDateTime& vencimento, const QDateTime& momento)
{
    GravaVencimentoBoleto(db, boleto, vencimento);
    if (!vencimento.isValid()) return 0;
    return ProgramaCPRsDoBoleto(db, boleto, vencimento,
                                LinhaGerenciadorBoleto(QStringLiteral("Data de programação alterada pelo gerenciador de boleto."),
                                                       momento));
}

int DeveresVinculosBoleto(db::Database& db, int boleto, bool alteraVencimento, const QDateTime& momento)
{
    if (!alteraVencimento) return 0;
    const QDateTime vencimento = LeVencimentoBoleto(db, boleto);
    if (!vencimento.isValid()) return 0;
    return VenceCPRsDoBoleto(db, boleto, vencimento,
                             LinhaGerenciadorBoleto(QStringLiteral("Vencimento alterado pelo gerenciador de boleto."), momento));
}

} // namespace lavrix::bankslips
