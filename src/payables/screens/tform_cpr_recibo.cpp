// The payables/receivables screen's two printouts of the current record:
// "R", the receipt with the amount in words, composed once per request
// (a print from the preview asks nothing again), and "C", the payable
// voucher "Contas a Pagar" in two copies.
#include "payables/screens/tform_cpr.h"

#include "core/audit/audit.h"
#include "core/routines/extenso.h"
#include "core/routines/logorelatorio.h"
#include "core/session.h"
#include "payables/data/vinculoscpr.h"
#include "payables/reports/contaspagarcpr.h"
#include "payables/reports/reciboliberapg.h"
#include "payables/rules/recibocpr.h"
#include "platform/text/texthelpers.h"
#include "shell/main/instalacao.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"

#include <QDateTime>

namespace lavrix::payables {

using ::lavrix::text::s;

// Sets EstadoRecibo to 1 so that ppReciboBeforePrint composes the text from the record as it
// stands now. Without that reset a second request would reprint the text kept from the first one.
// The audit row carries a zero amount and is written before the report is built.
void TForm_cpr::SpeedButton24Click()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    core::GravaSeg(s("ImpRecibo/CPR"), s("Imprimir"), Tcpr.value(s("PRConta")).toString(), Tcpr.value(s("Numdoc")).toString(),
                   Tcpr.value(s("Cliente")).toString(), Currency());
    EstadoRecibo = 1;
    std::unique_ptr<report::BandedReport> rel = ppReciboBeforePrint();
    ui_common::ExibeRelatorio(*rel, s("Recibo"));
}

// EstadoRecibo decides the path: any value but 2 reads the record and composes, while 2 lays out
// the three stored texts again. The firm header and the logo position are fetched on every call,
// so only the wording is frozen.
std::unique_ptr<report::BandedReport> TForm_cpr::ppReciboBeforePrint()
{
    const report::FirmHeader empresa = ui_common::cabecalhoEmpresa();
    if (EstadoRecibo != 2) {
        DadosReciboCPR d;
        d.tipo = Tcpr.value(s("Tipo")).toString();
        d.empresa = empresa.name;
        d.clifor = Tcpr.value(s("CliFor")).toString();
        d.cliente = Tcpr.value(s("Cliente")).toString().trimmed();
        d.tipoExt = Tcpr.value(s("tipo_ext")).toString();
        d.referencia = Tcpr.value(s("Dt_aceite")).toDate();
        d.obs = Tcpr.value(s("Obs")).toString();
        d.valor = Currency::fromVariant(Tcpr.value(s("Valor")));
        // The settlement dialog prints its own receipt: here the paid
        // amount is the record's.
        ValorPagoRecibo = Currency::fromVariant(Tcpr.value(s("Valor_pg")));
        d.valorPago = ValorPagoRecibo;
        d.moeda = Tcpr.value(s("Moeda")).toString();
        d.multiplasMoedas = m_multiplasMoedas;
        d.cidade = shell::perfilAtual().Cidade;
        d.hoje = QDate::currentDate();
        // The callback opens its own connection, so the database is touched only if the
        // composition asks for an amount in words.
        const ReciboCPR r = ComponheReciboCPR(d, [](const QString& simbolo, Currency valor) {
            db::Database db = core::database();
            return core::ValorPorExtensoMoeda(db, simbolo, false, valor);
        });
        m_corpoRecibo = r.corpo;
        m_assinanteRecibo = r.assinante;
        m_dataRecibo = r.linhaData;
        // Set only after the three texts are stored; if the composition throws, the state stays as
        // it was and the next call composes again.
        EstadoRecibo = 2;
    }
    return ReciboComposto(m_corpoRecibo, m_assinanteRecibo, m_dataRecibo, empresa, core::PosicaoLogo::doSistema());
}

// Works only for a record whose trimmed Tipo is "P"; for others it returns without a message. The
// voucher is built from the row LeContaPagarCPR finds by Cpr_ident, not from the fields of Tcpr as
// the receipt is. The audit row comes after that lookup, so a key that finds nothing leaves no
// trace of a printout.
void TForm_cpr::BitBtn7Click()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty() || Tcpr.value(s("Tipo")).toString().trimmed() != QLatin1String("P")) return;
    db::Database db = core::database();
    const std::optional<LinhaReciboBaixa> linha = LeContaPagarCPR(db, Tcpr.value(s("Cpr_ident")).toInt());
    if (!linha) return;
    core::GravaSeg(s("ImpContasPagar/CPR"), s("Imprimir"), Tcpr.value(s("PRConta")).toString(),
                   Tcpr.value(s("Numdoc")).toString(), Tcpr.value(s("Cliente")).toString(), Currency());
    auto rel = ContasPagarCPR(*linha, ui_common::cabecalhoEmpresa(), core::PosicaoLogo::doSistema(), QDateTime::currentDateTime());
    ui_common::ExibeRelatorio(*rel, s("Contas a Pagar"));
}

} // namespace lavrix::payables
