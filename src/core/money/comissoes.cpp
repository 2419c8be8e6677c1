#include "core/money/comissoes.h"

#include "core/audit/audit.h"
#include "core/money/moneycommon.h"
#include "core/routines/datas.h"
#include "core/routines/numeros.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "core/serviceregistry.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QRegularExpression>
#include <cmath>

namespace lavrix::core {

namespace {

const QString kQuebra = QStringLiteral("\r\n");
constexpr int kMaximoDias = 13;

// Appends a line to a memo field.
void acrescenta(db::RecordSet& rs, const char* campo, const QString& linha)
{
    const QString nome = QLatin1String(campo);
    rs.setValue(nome, rs.value(nome).toString() + kQuebra + linha);
}

QDateTime diaInteiro(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// A day of the list in the given month: above 30 becomes 30 in the 30-day
// months, above 28 becomes 28 in February (leap years too), and never
// beyond the month's end or below 1.
QDate diaNoMes(int ano, int mes, int dia)
{
    if (dia > 30 && (mes == 4 || mes == 6 || mes == 9 || mes == 11)) dia = 30;
    if (mes == 2 && dia > 28) dia = 28;
    const QDate primeiro(ano, mes, 1);
    return QDate(ano, mes, std::clamp(dia, 1, primeiro.daysInMonth()));
}

// The same day one month on, clipped to the month's end (February at 28).
QDate mesSeguinte(const QDate& d)
{
    const QDate n = d.addMonths(1);
    return diaNoMes(n.year(), n.month(), d.day());
}

// The share of a commission that a payment releases: amount / divisor (a
// divisor of 0 counts as 1), at four decimals.
Currency parcela(Currency valor, double divisor)
{
    if (divisor == 0 || !std::isfinite(divisor)) return valor;
    return Currency::fromRaw(std::llround(double(valor.raw()) / divisor));
}

} // namespace

DiacomInvalido::DiacomInvalido(const QString& token)
    : std::runtime_error(("'" + token + "' não é um valor inteiro válido").toStdString())
{
}

bool EhLancamentoVenda(const QString& tipolan)
{
    const TDatam_Ger& dm = money::modulo();
    const QString venda = dm.sistemaTexto(QStringLiteral("LanVenda")).trimmed();
    const QString externa = dm.sistemaTexto(QStringLiteral("lanvendaExt")).trimmed();
    const QString grupo = dm.sistemaTexto(QStringLiteral("Lan_G_Venda")).trimmed();
    const QString t = tipolan.trimmed();
    if (t.isEmpty()) return false;
    return (!venda.isEmpty() && t == venda) || (!externa.isEmpty() && t == externa) ||
           (!grupo.isEmpty() && t.startsWith(grupo));
}

db::SqlCondition CondicaoLancamentoVenda(const QString& coluna, bool semGrupo)
{
    const TDatam_Ger& dm = money::modulo();
    const QString venda = dm.sistemaTexto(QStringLiteral("LanVenda")).trimmed();
    const QString externa = dm.sistemaTexto(QStringLiteral("lanvendaExt")).trimmed();
    const QString grupo = dm.sistemaTexto(QStringLiteral("Lan_G_Venda")).trimmed();
    db::SqlCondition c;
    if (!venda.isEmpty()) c = c || db::SqlCondition::equals(coluna, venda);
    if (!externa.isEmpty()) c = c || db::SqlCondition::equals(coluna, externa);
    if (!semGrupo && !grupo.isEmpty()) c = c || db::SqlCondition::startsWith(coluna, grupo);
    return c.isEmpty() ? db::SqlCondition(QStringLiteral("1 = 0")) : c;
}

QDate diacom(const QDate& data) { return diacom(data, money::modulo().sistemaTexto(QStringLiteral("Diacom"))); }

QDate diacom(const QDate& data, const QString& lista)
{
    static const QRegularExpression separador(QStringLiteral("[,;]"));
    const bool proximoSempre = lista.contains(QLatin1Char(';'));
    QList<int> dias;
    for (const QString& parte : lista.split(separador)) {
        const QString token = parte.trimmed();
        if (token.isEmpty()) continue;
        bool ok = false;
        const int dia = token.toInt(&ok);
        if (!ok) throw DiacomInvalido(token);
        // The rule holds 13 days; a longer list keeps its first 13.
        if (dias.size() < kMaximoDias) dias << dia;
    }
    if (dias.isEmpty() || !data.isValid()) return data;
    const int ano = data.year();
    const int mes = data.month();
    const int d = data.day();
    const int n = int(dias.size());

    if (n == 1) {
        const QDate r = diaNoMes(ano, mes, dias[0]);
        return d > dias[0] || proximoSempre ? mesSeguinte(r) : r;
    }
    for (int j = 0; j + 1 < n; ++j) {
        if (dias[j] <= d && d <= dias[j + 1] - 1) {
            const QDate r = diaNoMes(ano, mes, dias[j + 1]);
            return proximoSempre ? mesSeguinte(r) : r;
        }
    }
    if (d <= dias[0] || d >= dias[n - 1]) {
        const QDate r = diaNoMes(ano, mes, d == dias[0] ? dias[1] : dias[0]);
        return d >= dias[n - 1] || proximoSempre ? mesSeguinte(r) : r;
    }
    // No rule applies: the date as it is.
    return data;
}

void AlteraComissao(int alteracao, int cprIdent, double divisor, const QString& tipolan, const QString& tipo,
                    const QDateTime& agoraDado)
{
    if (tipo.trimmed().toUpper() != QLatin1String("R")) return;
    TDatam_Ger& dm = money::modulo();
    if (!EhLancamentoVenda(tipolan)) return;

    const QDateTime agora = agoraDado.isValid() ? agoraDado : QDateTime::currentDateTime();
    const QString quando = money::dataHoraTexto(agora);
    const QString usuario = session().userCode;
    db::Database db = database();
    // The caller's transaction, not the one this routine opens below.
    const bool transacaoDoChamador = db.transactionDepth() > 0;

    db::RecordSet rs(db, QStringLiteral("SELECT * FROM Rirod_ContaPR WHERE Tipodoc = 'COM' AND Tipo = 'P' "
                                        "AND Tipolan = :tipolan AND Origem_cpr = :origem ORDER BY Cpr_ident"));
    rs.setObjectName(QStringLiteral("TcomissaoAltera"));
    rs.setUpdateTable(QStringLiteral("Rirod_ContaPR"), {QStringLiteral("Cpr_ident")});
    rs.addField(QStringLiteral("Cpr_ident"), db::ColumnType::Integer).setAutoIncrement();
    rs.setParam(QStringLiteral("tipolan"), dm.sistemaTexto(QStringLiteral("LanComissao")));
    rs.setParam(QStringLiteral("origem"), cprIdent);
    auto audita = [](const char* operacao) {
        return [operacao](db::RecordSet& r) {
            GravaSeg(QStringLiteral("TCpr"), QLatin1String(operacao), QStringLiteral("COM"),
                     r.value(QStringLiteral("Numdoc")).toString(), r.value(QStringLiteral("Cliente")).toString(),
                     Currency::fromVariant(r.value(QStringLiteral("Valor"))));
        };
    };
    rs.afterEdit = audita("Alterar");
    rs.beforePost = audita("Gravar");
    rs.beforeDelete = audita("Apagar");

    bool pagaEncontrada = false;
    {
        db::Transaction transacao(db);
        rs.open();
        int linha = 0;
        while (linha < rs.recordCount()) {
            rs.setRow(linha);
            const int status = rs.value(QStringLiteral("Status")).toInt();
            if (status == 3 || status == 4) {
                pagaEncontrada = true;
                ++linha;
                continue;
            }
            const bool elegivel = alteracao == alteracaocomissao::Bloqueia ? status == 1 || status == 2
                                  : alteracao == alteracaocomissao::Libera ? status == 0
                                                                           : true;
            if (!elegivel) {
                ++linha;
                continue;
            }
            if (alteracao == alteracaocomissao::Apaga) {
                // The row leaves the list; the next one takes its place.
                if (!ApagaDataSet(rs, false)) throw ui::Abort();
                continue;
            }
            rs.edit();
            rs.setValue(QStringLiteral("Status"), alteracao);
            if (alteracao == alteracaocomissao::Bloqueia) {
                acrescenta(rs, "Historico",
                           QStringLiteral("Comissao bloqueada em ") + quando + QStringLiteral(" por ") + usuario +
                               QStringLiteral(" devido a reabertura da Conta que a originou."));
                rs.setValue(QStringLiteral("Valor"), rs.value(QStringLiteral("Valor_Or")));
            } else if (alteracao == alteracaocomissao::Cancela) {
                acrescenta(rs, "Historico",
                           QStringLiteral("Comissao Cancelada em ") + quando + QStringLiteral(" por ") + usuario +
                               QStringLiteral(" devido ao Cancelamento da Conta que a originou."));
            } else if (alteracao == alteracaocomissao::Libera) {
                const Currency valor = Currency::fromVariant(rs.value(QStringLiteral("Valor")));
                const Currency original = Currency::fromVariant(rs.value(QStringLiteral("Valor_Or")));
                const Currency liberado = Currency::fromVariant(rs.value(QStringLiteral("Valor_pg"))) + parcela(valor, divisor);
                if (liberado >= original) {
                    rs.setValue(QStringLiteral("Valor"), original.toVariant());
                    acrescenta(rs, "Historico",
                               QStringLiteral("- Comissão liberada em ") + quando + QStringLiteral(" por: ") + usuario +
                                   QStringLiteral(" devido a baixa da Conta que a originou."));
                } else {
                    rs.setValue(QStringLiteral("Valor"), liberado.toVariant());
                    acrescenta(rs, "Historico",
                               QStringLiteral("- Comissao liberada Parcialmente em ") + quando + QStringLiteral(" por: ") +
                                   usuario + QStringLiteral(" devido a baixa parcial da Conta que a originou."));
                    acrescenta(rs, "Obs",
                               QStringLiteral(" -> ATENÇÃO <-   Somente R$ ") + FormataValor(6, 2, liberado.toDouble()) +
                                   QStringLiteral(" poderá ser pago do valor desta comissão"));
                }
                const QDate vencimento = diacom(agora.date());
                const QDateTime programada = diaInteiro(ProximoDiaUtil(vencimento));
                const QDateTime anterior = rs.value(QStringLiteral("Dt_Progr")).toDateTime();
                rs.setValue(QStringLiteral("Dt_Vencim"), diaInteiro(vencimento));
                rs.setValue(QStringLiteral("Dt_Progr"), programada);
                if (anterior != programada)
                    acrescenta(rs, "Historico",
                               QStringLiteral("- Data de Programação e Vencimento recalculada  em ") + quando +
                                   QStringLiteral(" por: ") + usuario +
                                   QStringLiteral(" devido baixa da conta que origiou esta comissao "));
            }
            GravaDataSet(rs, QStringLiteral("Rirod_ContaPR"), false);
            ++linha;
        }
        transacao.commit();
    }
    if (pagaEncontrada && !transacaoDoChamador)
        ui::information(QStringLiteral("Uma ou mais Comissões associadas a esta Conta estão baixadas. Nada foi feito a elas"));
}

void Gera_Comissoes_Fatura(const PedidoComissoesFatura& pedido)
{
    // Called after the receivable is saved: a missing generator only tells.
    if (GeradorComissoesFatura* gerador = service<GeradorComissoesFatura>())
        gerador->Gera_Comissoes_Fatura(pedido);
    else
        ui::information(notAvailableMessage());
}

bool F_Inicia_Rateio(const PedidoRateio& pedido)
{
    DialogosRateio* dialogos = service<DialogosRateio>();
    if (!dialogos) {
        ui::information(notAvailableMessage());
        return false;
    }
    const bool multiplo = datamGer().LeParametroLogico(QStringLiteral("UsaRateioUCusteio"));
    return dialogos->inicia(multiplo ? DialogoRateio::RateioCusteio : DialogoRateio::RateioValor, pedido);
}

} // namespace lavrix::core
