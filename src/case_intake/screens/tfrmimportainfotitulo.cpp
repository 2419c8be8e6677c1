/*
 * Lets the user pick a status file, check it, or import it, with the file rules left to
 * VerificaArquivo and ImportaStatusTitulos. Both paths read the file name straight from the edit
 * field, and the import returns its own verification, so pressing "Verificar" first is optional.
 * During an import the two action buttons are disabled and the progress callback keeps the window
 * painted.
 */
#include "case_intake/screens/tfrmimportainfotitulo.h"

#include "case_intake/rules/importacaostatustitulo.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {
QString tii(const char* t) { return QString::fromUtf8(t); }
} // namespace

TfrmImportaInfoTitulo::TfrmImportaInfoTitulo(QWidget* parent) : QWidget(parent)
{
    setObjectName(tii("TfrmImportaInfoTitulo"));
    setWindowTitle(tii("Importação de Informações de Títulos"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    g->addWidget(new QLabel(tii("Arquivo"), this), 0, 0);
    edtArquivo = new QLineEdit(this);
    edtArquivo->setObjectName(tii("edtArquivo"));
    edtArquivo->setMinimumWidth(360);
    g->addWidget(edtArquivo, 0, 1);
    btnArquivo = new QPushButton(tii("..."), this);
    btnArquivo->setObjectName(tii("btnArquivo"));
    btnArquivo->setMaximumWidth(32);
    g->addWidget(btnArquivo, 0, 2);
    g->setColumnStretch(1, 1);
    pbImporta = new QProgressBar(this);
    pbImporta->setObjectName(tii("pbImporta"));
    pbImporta->setValue(0);
    v->addWidget(pbImporta);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnVerifica = new QPushButton(tii("Verificar"), this);
    btnVerifica->setObjectName(tii("btnVerifica"));
    btnImporta = new QPushButton(tii("Importar"), this);
    btnImporta->setObjectName(tii("btnImporta"));
    botoes->addWidget(btnVerifica);
    botoes->addWidget(btnImporta);
    v->addLayout(botoes);
    v->addStretch(1);
    resize(560, 170);

    ui::conecta(btnArquivo, &QPushButton::clicked, this, [this] { btnArquivoClick(); });
    ui::conecta(btnVerifica, &QPushButton::clicked, this, [this] { btnVerificaClick(); });
    ui::conecta(btnImporta, &QPushButton::clicked, this, [this] { btnImportaClick(); });
}

void TfrmImportaInfoTitulo::btnArquivoClick()
{
    const QString atual = edtArquivo->text().trimmed();
    // A blank field opens the prompt at the root folder; a cancelled prompt keeps the typed path.
    const QString caminho = ui::prompts().openFile(tii("Arquivo"), atual.isEmpty() ? QDir::rootPath() : atual,
                                                   tii("Arquivos texto (*.txt);;Todos os arquivos (*)"));
    if (!caminho.isEmpty()) edtArquivo->setText(QDir::toNativeSeparators(caminho));
}

// Only checks and reports. On failure the focus returns to the path field if the result says the
// path is what needs changing.
void TfrmImportaInfoTitulo::btnVerificaClick()
{
    const VerificacaoArquivoTitulo v = VerificaArquivo(edtArquivo->text());
    if (v.ok) {
        ui::information(v.mensagem);
        return;
    }
    ui::error(v.mensagem);
    if (v.focaArquivo) edtArquivo->setFocus();
}

// Runs the import on the window's own thread, so repainting depends on the progress callback.
void TfrmImportaInfoTitulo::btnImportaClick()
{
    btnVerifica->setEnabled(false);
    btnImporta->setEnabled(false);
    // Shared by the normal and the exception path, so the buttons cannot stay disabled after a
    // failed import.
    const auto reabilita = [this] {
        pbImporta->setValue(0);
        btnVerifica->setEnabled(true);
        btnImporta->setEnabled(true);
    };
    ResultadoImportacaoStatus r;
    try {
        db::Database db = core::database();
        core::Andamento andamento;
        andamento.avanca = [this](qint64 feitos, qint64 total) {
            // The maximum is kept at 1 or more because Qt shows a 0 to 0 range as a busy
            // indicator. A total of 0 gives the range 0 to 1; a total of 200 with 50 done shows
            // 25%.
            pbImporta->setRange(0, int(qMax<qint64>(total, 1)));
            pbImporta->setValue(int(feitos));
            // Lets the bar repaint during the loop while holding back mouse and keyboard input, so
            // no handler of this window is started by the user in the middle of the import.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        r = ImportaStatusTitulos(db, edtArquivo->text(), andamento);
    } catch (...) {
        reabilita();
        throw;
    }
    // The form is restored before any dialog opens, for a rejected file as well as for a finished
    // import.
    reabilita();
    if (!r.verificacao.ok) {
        ui::error(r.verificacao.mensagem);
        if (r.verificacao.focaArquivo) edtArquivo->setFocus();
        return;
    }
    ui::information(r.mensagem);
}

} // namespace lavrix::case_intake
