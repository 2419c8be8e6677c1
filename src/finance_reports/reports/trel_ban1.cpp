/*
 * Runs the bank statement from filter to output. The preview and print entry points ask the rules
 * which action the filter calls for, then gather the data, build a layout and show, print or
 * export it. The plain statement and the exports go through prepara, which computes running
 * balances; the grouped and per-client layouts read their own data and take only the shared header
 * texts. Reading happens under a wait cursor that is gone before a window or message appears.
 */
#include "finance_reports/reports/trel_ban1.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "core/session.h"
#include "finance_reports/data/extratobancario.h"
#include "finance_reports/rules/extratobancario.h"
#include "platform/report/render.h"
#include "shell/main/instalacao.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/tfrm_cxgrid_export.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"

#include <QApplication>

namespace lavrix::finance_reports {

namespace {

const QString kTituloExtrato = QStringLiteral("RELATÓRIO DE CONTAS BANCÁRIAS");

// Holds the wait cursor for the length of a scope and restores it in the destructor, so an
// exception from a query cannot leave it on. Qt stacks override cursors, hence one restore per
// set.
class CursorEsperaExtrato {
public:
    CursorEsperaExtrato() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEsperaExtrato() { QApplication::restoreOverrideCursor(); }
};

// The header texts every layout shares.
void textosExtrato(db::Database& db, ImpressaoExtrato& p)
{
    core::TDatam_Ger& dm = core::datamGer();
    const FiltroExtrato& f = p.filtro;
    p.textoConta = LeDescricaoConta(db, f.conta());
    const QString cli = f.Editcli.trimmed();
    // With no client in the filter, textoCliente keeps its default and no name is looked up.
    if (!cli.isEmpty()) p.textoCliente = core::FormataCPFCNPJFixo(cli, false) + QLatin1Char(' ') + LeRazaoClienteFornecedor(db, cli);
    const report::FirmHeader firma = ui_common::cabecalhoEmpresa();
    p.nomeEmpresa = firma.name;
    const shell::PerfilInstalacao& perfil = shell::programa().perfil;
    // The installation's own address wins as soon as it has a street or a city; with both empty,
    // the firm's address line is used.
    p.enderecoEmpresa = perfil.Endereco.isEmpty() && perfil.Cidade.isEmpty()
                            ? firma.addressLine
                            : linhaEnderecoExtrato(perfil.Endereco, perfil.Bairro, perfil.Cidade, perfil.UF, perfil.CEP,
                                                   perfil.Telefone, perfil.Fax);
    const QString conexao = dm.NomeBanco();
    // Keeps what follows the first colon, so "srv:a:b" gives "a:b"; a name without a colon is used
    // whole.
    p.nomeBanco = conexao.contains(QLatin1Char(':')) ? conexao.section(QLatin1Char(':'), 1) : conexao;
    p.multiplasMoedas = dm.LeParametroLogico(QStringLiteral("MultiplasMoedas"));
}

} // namespace

// The display role gives formatted text, while the edit role gives a double or a QDate, so a
// reader of that role gets real numbers and dates. Values of other types pass through unchanged
// for both roles.
QVariant ModeloExtrato::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const QVariant v = m_linhas.at(i.row()).valor(m_campos.at(i.column()));
    if (v.metaType() == QMetaType::fromType<Currency>())
        return role == Qt::DisplayRole ? QVariant(report::formatValue(v, QStringLiteral("#,##0.00"))) : QVariant(v.value<Currency>().toDouble());
    if (v.typeId() == QMetaType::QDateTime) return role == Qt::DisplayRole ? QVariant(v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))) : QVariant(v.toDateTime().date());
    return v;
}

// The raw field name serves as heading and also answers UserRole, so a column can be traced back
// to its field.
QVariant ModeloExtrato::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || section >= m_campos.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::UserRole) return m_campos.at(section);
    return {};
}

// One list serves two uses: preview splits it into the model's columns and also hands it whole to
// the export window, so the two cannot drift apart.
QString TRel_Ban1::camposExportador()
{
    return QStringLiteral("tipodoc;Numdoc;TipodocOr;NumDocOr;Razao;Dt_baixa;Credito;Debito;Saldo;tipol_ext;obs");
}

// Order matters: the rows and the opening balance must both be read before AtualizaSaldoExtrato,
// which works on the rows in place starting from that balance.
ImpressaoExtrato TRel_Ban1::prepara(const FiltroExtrato& f)
{
    db::Database& db = core::database();
    ImpressaoExtrato p;
    p.filtro = f;
    p.linhas = LeLinhasExtrato(db, MontaSQLExtrato(f));
    p.saldoAnterior = CalculaSaldoAnterior(db, f);
    AtualizaSaldoExtrato(p.linhas, p.saldoAnterior, f.conta());
    textosExtrato(db, p);
    return p;
}

void TRel_Ban1::preview(QWidget* tela, const FiltroExtrato& f)
{
    switch (acaoPreviewExtrato(f)) {
    case AcaoExtrato::Agrupado: ImprimeMerrowAgrupado(f); return;
    case AcaoExtrato::Padrao: {
        // The inner scope ends the wait cursor once the layout is built, before the preview opens;
        // r is declared outside so that it survives the scope.
        std::unique_ptr<report::BandedReport> r;
        {
            CursorEsperaExtrato espera;
            r = relatoCExtrato(prepara(f));
        }
        ui_common::ExibeRelatorio(*r, kTituloExtrato);
        return;
    }
    case AcaoExtrato::Excel: {
        if (ui::prompts().ask(ui::PromptKind::Confirmation, QStringLiteral("Exportação"),
                              QStringLiteral("Deseja utilizar o exportador avançado?"), ui::Buttons::YesNo, ui::Answer::Yes) ==
            ui::Answer::Yes) {
            ImpressaoExtrato p;
            {
                CursorEsperaExtrato espera;
                p = prepara(f);
            }
            const QStringList campos = camposExportador().split(QLatin1Char(';'));
            // The model is declared before the window that points to it, so it is destroyed after
            // it.
            ModeloExtrato modelo(p.linhas, campos);
            ui_common::TFrm_cxGrid_Export janela(tela);
            janela.Inicia(QStringLiteral("qrECExcel"), &modelo, QStringLiteral("CPRSource"), {}, camposExportador());
            janela.exec();
            return;
        }
        std::unique_ptr<report::BandedReport> r;
        {
            CursorEsperaExtrato espera;
            r = qrBancoExcel(prepara(f));
        }
        ui_common::ExibeRelatorio(*r, kTituloExtrato);
        return;
    }
    // These actions have nothing to show in a preview and return silently.
    case AcaoExtrato::PorCliente:
    case AcaoExtrato::Nenhuma: return;
    }
}

// Only the plain statement goes straight to the chosen printer; the grouped and per-client layouts
// open on screen even from here.
void TRel_Ban1::imprime(QWidget* tela, const FiltroExtrato& f)
{
    (void)tela;
    switch (acaoImprimeExtrato(f)) {
    case AcaoExtrato::Agrupado: ImprimeMerrowAgrupado(f); return;
    case AcaoExtrato::PorCliente: ImprimeMerrowLista(f); return;
    case AcaoExtrato::Padrao: {
        report::Document doc;
        {
            CursorEsperaExtrato espera;
            // The document is fully prepared under the wait cursor, so no query or layout work
            // remains when printing starts.
            doc = relatoCExtrato(prepara(f))->prepare();
        }
        try {
            report::printDocument(doc, f.impressora);
        } catch (const report::PrinterError& e) {
            // A printer failure is reported to the user and goes no further; other exceptions
            // still reach the caller.
            ui::error(QString::fromStdString(e.what()));
        }
        return;
    }
    case AcaoExtrato::Excel:
    case AcaoExtrato::Nenhuma: return;
    }
}

// Leaves p without rows or opening balance, because the grouped data is read separately and passed
// beside it.
void TRel_Ban1::ImprimeMerrowAgrupado(const FiltroExtrato& f)
{
    std::unique_ptr<report::BandedReport> r;
    {
        CursorEsperaExtrato espera;
        db::Database& db = core::database();
        ImpressaoExtrato p;
        p.filtro = f;
        textosExtrato(db, p);
        r = repMerrowAgrupado(p, LeExtratoAgrupado(db, f));
    }
    ui_common::ExibeRelatorio(*r, QStringLiteral("Movimentação Bancária"));
}

void TRel_Ban1::ImprimeMerrowLista(const FiltroExtrato& f)
{
    std::unique_ptr<report::BandedReport> r;
    {
        CursorEsperaExtrato espera;
        db::Database& db = core::database();
        ImpressaoExtrato p;
        p.filtro = f;
        textosExtrato(db, p);
        r = repMerrowLista(p, LeExtratoPorCliente(db, f));
    }
    ui_common::ExibeRelatorio(*r, QStringLiteral("Movimentação Bancária"));
}

} // namespace lavrix::finance_reports
