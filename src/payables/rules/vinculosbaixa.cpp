#include "payables/rules/vinculosbaixa.h"

#include "payables/rules/rateiovalor.h"
#include "payables/rules/rotinasrateio.h"
#include "platform/ui/prompt.h"

#include <QTime>

namespace lavrix::payables {

QString RotuloParteBaixa(const QString& tipolan, const QString& tipo)
{
    if (tipolan.trimmed() == QLatin1String("TRANSF")) return QStringLiteral("Banco de Destino");
    return tipo == QLatin1String("P") ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente");
}

QString HorasFichaBaixa(const QString& tempo)
{
    const QString t = tempo.trimmed();
    for (const char* formato : {"h:mm", "h:mm:ss", "h:m"}) {
        const QTime h = QTime::fromString(t, QString::fromLatin1(formato));
        if (h.isValid()) return h.toString(QStringLiteral("hh:mm"));
    }
    return QStringLiteral("00:00");
}

AbasVinculosBaixa DecideAbasVinculosBaixa(bool temDebitesPagos, const std::optional<PrimeiroFaturamentoBaixa>& primeiro)
{
    AbasVinculosBaixa a;
    a.debitesPagos = temDebitesPagos;
    if (primeiro) {
        a.debitesFaturados = primeiro->temDebite;
        a.fichasFaturadas = primeiro->temFicha;
    }
    return a;
}

EfeitosEdicaoBaixa DecideEfeitosEdicaoBaixa(const Baixa& anterior, const Baixa& nova)
{
    EfeitosEdicaoBaixa e;
    e.debitesSeguem = anterior.dtBaixa != nova.dtBaixa || anterior.portador != nova.portador;
    e.apagaRateio = anterior.identRate == 1 && anterior.valor != nova.valor;
    return e;
}

bool GravaEdicaoBaixa(db::Database& db, Baixa nova, const Baixa& anterior, const AutoriaBaixa& autoria, bool rateioCusteio)
{
    const EfeitosEdicaoBaixa efeitos = DecideEfeitosEdicaoBaixa(anterior, nova);
    db::Transaction t(db);
    if (efeitos.apagaRateio) {
        if (rateioCusteio) {
            const ResultadoApagaTodos r = ApagaTodosRateios(db, 1, nova.bIdent, false);
            if (r == ResultadoApagaTodos::Erro) return false;
            // A billed expense keeps the lines, and with them the flag.
            if (r == ResultadoApagaTodos::Apagado) nova.identRate = 0;
        } else {
            if (!Apaga_todas(db, 1, nova.bIdent)) {
                ui::error(QString::fromUtf8(MsgErroApagar));
                return false;
            }
            nova.identRate = 0;
        }
    }
    AtualizaBaixaTela(db, nova, autoria);
    if (efeitos.debitesSeguem) AtualizaDebitesPagosBaixa(db, nova.bIdent, nova.dtBaixa, nova.portador);
    t.commit();
    return true;
}

} // namespace lavrix::payables
