// The documents of the listed expenses on the reimbursement invoicing
// screen: printed, attached to one message with the invoice, merged again
// when "Unificar GEDs de PDF " changes, and the document store and viewer
// of the current expense.
#include "expenses/screens/tform_faturadeb.h"

#include "core/clock.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/documentosged.h"
#include "expenses/reports/exportafaturapdf.h"
#include "expenses/rules/documentosfaturadeb.h"
#include "expenses/screens/impressaofaturadebtela.h"
#include "expenses/screens/painelfiltrosfaturadeb.h"
#include "mail/mailhelpers.h"
#include "platform/report/bandedreport.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/reports/documentfetch.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telagedvisualizaarquivo.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// The owner the expenses' documents are stored under.
QString donoGedFaturaDeb() { return s("Debite"); }

// Reads the setting anew on each call, so a changed folder takes effect without reopening the
// screen, as far as the data module reports it.
QString pastaTrabalhoGedDeb() { return core::datamGer().sistemaTexto(s("GED_PathWorkPlace")); }

// The current row's expense number (the grid may be sorted or grouped),
// else the first listed one's; 0 without a list.
int numeroDebiteAtualDeb(const TForm_FaturaDeb& t)
{
    // The empty test has to come first, since front() on an empty vector is undefined.
    if (t.debites().empty()) return 0;
    const QModelIndex i = t.DBGrid1->currentIndex();
    // The number is read from column 0 of the current row whatever column the cursor is in. A row
    // without a positive number there converts to 0 and falls through to the first listed expense.
    if (i.isValid())
        if (const int n = i.sibling(i.row(), 0).data(Qt::EditRole).toInt(); n > 0) return n;
    return t.debites().front().numero;
}

} // namespace

// Only works out the path, which may be empty; preparaPastaFaturasDeb() is the variant for actions
// about to write there.
QString TForm_FaturaDeb::pastaFaturas() const { return PastaFaturasDeb(pastaTrabalhoGedDeb()); }

// Empty in three cases: the box is unchecked, no folder is configured, or the merged file is not
// on disk. Print and mail both pass the result on as it is.
QString TForm_FaturaDeb::arquivoUnificado() const
{
    const QString pasta = pastaFaturas();
    if (!filtros->chkUnificaPDFs->isChecked() || pasta.isEmpty()) return {};
    const QString arquivo = QDir(pasta).filePath(QString::fromLatin1(kArquivoUnicoPDF));
    return QFileInfo(arquivo).isFile() ? arquivo : QString();
}

namespace {

// The invoices folder, made when missing; empty (told) when it cannot be.
QString preparaPastaFaturasDeb()
{
    QString erro;
    const QString pasta = CriaPastaFaturasDeb(pastaTrabalhoGedDeb(), &erro);
    if (pasta.isEmpty()) ui::error(erro);
    return pasta;
}

// Null unless GEDViaServico is set; print and mail hand the result straight to the document
// routines.
ui_common::DocumentFetch* buscaGedDeb(const TForm_FaturaDeb& t)
{
    return t.GEDViaServico ? ui_common::documentFetch() : nullptr;
}

} // namespace

void TForm_FaturaDeb::BTimpgedClick()
{
    if (!ui::confirm(s("Deseja imprimir todos os arquivos do GED anexados aos debites para a impressora padrão?"))) return;
    // A failure has already been shown by the helper, so the empty result just ends the action.
    const QString pasta = preparaPastaFaturasDeb();
    if (pasta.isEmpty()) return;
    const bool abre = core::datamGer().LeParametroLogico(s("ClienteCloud"));
    const ImpressaoDocumentosDeb r =
        ImprimeDocumentosDeb(m_documentos, arquivoUnificado(), abre, buscaGedDeb(*this), m_copias.nova(pasta));
    if (const QString aviso = AvisoImpressaoDocumentosDeb(r.naoImprimiveis, r.falhas); !aviso.isEmpty())
        ui::information(aviso);
}

void TForm_FaturaDeb::BtemailgedClick()
{
    if (!ui::confirm(s("Deseja criar um email e anexar a ele todos os arquivos do GED associados aos debites?"))) return;
    const QString pasta = preparaPastaFaturasDeb();
    if (pasta.isEmpty()) return;
    // Only the stale report files under the folder go; the unified file stays.
    ui_common::ApagaArquivosTemp(pasta, {});
    QStringList anexos;
    if (core::datamGer().LeParametroLogico(s("IncluirFaturaDebiteEmail"))) {
        // Earlier invoice files go before the new one is written, since its name is built from the
        // current time and would not simply replace them.
        ui_common::ApagaArquivosTemp(pasta, MascaraFaturaEmailDeb());
        const QString nome = NomeFaturaEmailDeb(core::systemClock().now());
        // The invoice is attached only when the report was prepared, the export succeeded and the
        // file is on disk; otherwise the message still opens with the documents alone.
        const std::unique_ptr<report::Report> fatura = PreparaImpressaoFatura(*this);
        if (fatura && ExportaFaturaPDF(*fatura, pasta, nome) && QFileInfo::exists(QDir(pasta).filePath(nome)))
            anexos << QDir(pasta).filePath(nome);
    }
    // Appended after the invoice, so the invoice stays the first attachment.
    anexos << AnexosDocumentosDeb(m_documentos, arquivoUnificado(), buscaGedDeb(*this), m_copias.nova(pasta));
    // Null when there is no current expense; the client is then passed empty.
    const DebiteFatura* atual = debiteAtual();
    mail::EnviaEmailGeral({}, {}, {}, {}, anexos, s("FaturaDebite"), atual ? atual->cliente : QString(), false, false);
}

void TForm_FaturaDeb::chkUnificaPDFsClick()
{
    if (!filtros->chkUnificaPDFs->isChecked()) {
        // A merge still running would write the file afterwards.
        m_unificacao->cancela();
        // An empty path is skipped, so the deletion runs only in a configured folder.
        if (const QString pasta = pastaFaturas(); !pasta.isEmpty())
            ui_common::ApagaArquivosTemp(pasta, QString::fromLatin1(kArquivoUnicoPDF));
        QtdPDFs = 0;
        return;
    }
    // Checking the box before a search merges nothing here, because there are no listed documents
    // yet.
    if (m_listaAberta && !m_documentos.empty()) unificaPDFs();
}

// Unchecking also clears and disables the unify box. Checking again only enables it; the user has
// to tick it once more.
void TForm_FaturaDeb::CkUsagedClick()
{
    FechaTabelas();
    const bool usa = filtros->CkUsaged->isChecked();
    filtros->chkUnificaPDFs->setEnabled(usa);
    if (!usa) filtros->chkUnificaPDFs->setChecked(false);
}

void TForm_FaturaDeb::BtGedClick()
{
    if (const int numero = numeroDebiteAtualDeb(*this); numero > 0)
        ui_common::AbreGED(donoGedFaturaDeb(), QString::number(numero));
}

void TForm_FaturaDeb::SB_Visualizacao_GEDClick()
{
    // An open list is required here, and 0 stands for no expense, so a closed list ends the action
    // quietly.
    const int numero = m_listaAberta ? numeroDebiteAtualDeb(*this) : 0;
    if (numero <= 0) return;
    ui_common::TelaGedVisualizaArquivo* tela = nullptr;
    // The call returns the widget and fills tela with the same screen under its own type; tela may
    // be used only after w is known not to be null.
    QWidget* w = ui_common::createScreenWith(s("TFrm_GED_Visualiza_Arquivo"), this, tela);
    if (!w) return;
    // The expense is given before the modal show, which holds this function until the screen
    // closes.
    tela->inicia(donoGedFaturaDeb(), QString::number(numero));
    ui_common::showModal(w);
}

void TForm_FaturaDeb::AtualizaBotaoGED()
{
    // With no expense the number is 0, the count is not asked for and the caption stays at the
    // bare "GED ".
    const int numero = numeroDebiteAtualDeb(*this);
    BtGed->setText(s("GED ") + (numero > 0 ? core::QtdDocsGEDTexto(0, QString::number(numero), donoGedFaturaDeb()) : QString()));
}

} // namespace lavrix::expenses
