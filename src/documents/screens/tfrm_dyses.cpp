/*
 * Runs the migrations that bring files into the document store, one button per source. The
 * constructor builds a local table of buttons, each with its migration function, and binds every
 * click to executaMigracao, which runs that function with a progress window and puts the returned
 * lines in the list. The functions share the core database and m_guarda, the routine handed to
 * them for storing a file. The work runs inside the click handler, so the lines appear when the
 * migration has returned.
 */
#include "documents/screens/tfrm_dyses.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/armazemged.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/progressocancelavel.h"
#include "platform/ui/prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::documents {

// m_guarda starts as ArmazenaMigracaoGed. The button functions read the member when clicked, so a
// routine set through setGuarda after construction is the one used.
TFrm_Dyses::TFrm_Dyses(QWidget* parent) : QDialog(parent), m_guarda(&ArmazenaMigracaoGed)
{
    setObjectName(QStringLiteral("Frm_Dyses"));
    setWindowTitle(QStringLiteral("Integração Disys"));
    resize(640, 440);
    edtDiretorio = new QLineEdit(this);
    edtDiretorio->setObjectName(QStringLiteral("edtDiretorio"));
    edtDiretorio->setReadOnly(true);
    // Read once, when the dialog is built; the Disys migration takes its directory from this
    // read-only field.
    edtDiretorio->setText(core::datamGer().LeParametroTexto(QStringLiteral("DiretorioDisys")));
    lstArquivos = new QListWidget(this);
    lstArquivos->setObjectName(QStringLiteral("lstArquivos"));

    auto* v = new QVBoxLayout(this);
    auto* rotDir = new QLabel(QStringLiteral("Diretório:"), this);
    rotDir->setBuddy(edtDiretorio);
    v->addWidget(rotDir);
    v->addWidget(edtDiretorio);
    auto* rotLog = new QLabel(QStringLiteral("Arquivos:"), this);
    rotLog->setBuddy(lstArquivos);
    v->addWidget(rotLog);
    v->addWidget(lstArquivos, 1);

    auto* botoes = new QGridLayout;
    struct BotaoDyses {
        const char* nome;
        const char* texto;
        std::function<QStringList(TFrm_Dyses*, const core::Andamento&)> migra;
        bool limpa;
    };
    const BotaoDyses lista[] = {
        {"btnDisys", "Migrar arquivos do Disys",
         [](TFrm_Dyses* t, const core::Andamento& a) {
             return MigraArquivosDisys(core::database(), t->edtDiretorio->text(), t->m_guarda, a);
         },
         true},
        {"btnContratos", "Migrar arquivos de contratos",
         [](TFrm_Dyses* t, const core::Andamento& a) { return MigraArquivosContratos(core::database(), t->m_guarda, a); }, false},
        {"btnPastas", "Migrar arquivos de pastas",
         [](TFrm_Dyses* t, const core::Andamento& a) { return MigraArquivosPastas(core::database(), t->m_guarda, a); }, false},
        {"btnMovimentacoes", "Migrar arquivos de movimentações",
         [](TFrm_Dyses* t, const core::Andamento& a) { return MigraArquivosMovimentacoes(core::database(), t->m_guarda, a); }, false},
    };
    int i = 0;
    for (const BotaoDyses& b : lista) {
        auto* botao = new QPushButton(QString::fromUtf8(b.texto), this);
        botao->setObjectName(QString::fromLatin1(b.nome));
        // Two buttons to a row: the third one, i = 2, lands in row 1, column 0.
        botoes->addWidget(botao, i / 2, i % 2);
        ++i;
        // lista is gone when the constructor returns, so the click handler must hold copies, not a
        // reference to b.
        auto migra = b.migra;
        const bool limpa = b.limpa;
        ui::conecta(botao, &QPushButton::clicked, this, [this, migra, limpa] {
            executaMigracao([this, migra](const core::Andamento& a) { return migra(this, a); }, limpa);
        });
    }
    v->addLayout(botoes);
}

void TFrm_Dyses::executaMigracao(const std::function<QStringList(const core::Andamento&)>& migracao, bool limpaLog)
{
    // Of the four sources only Disys asks for an empty log; the others add their lines below what
    // is already there.
    if (limpaLog) lstArquivos->clear();
    ui::ProgressoCancelavel progresso(this, windowTitle(), QStringLiteral("Arquivos"));
    core::Andamento andamento;
    // Both callbacks hold a reference to the local progresso, so a migration must not keep
    // andamento beyond its own return.
    andamento.avanca = [&progresso](qint64 feitos, qint64 total) { progresso.avanca(feitos, total); };
    andamento.cancelado = [&progresso] { return progresso.cancelado(); };
    lstArquivos->addItems(migracao(andamento));
    lstArquivos->scrollToBottom();
    ui::information(QStringLiteral("Processo finalizado."));
}

} // namespace lavrix::documents
