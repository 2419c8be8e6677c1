/*
 * Builds the document migration dialog and turns its fields into one EscolhaMigraGed record. The
 * widgets are created once, and prepara then shows or hides the ones a mode needs and clears the
 * record. A click on OK checks the folder, gathers the options and, in mode 2, the file entries,
 * and only then stores the record and closes. The caller is expected to run prepara, show the
 * dialog and read escolha() afterwards.
 */
#include "integrations/screens/tfrmmigraged.h"

#include "integrations/rules/listamigraged.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

// Texts with accents are stored as UTF-8 bytes and must pass through here, while plain ASCII ones
// use QStringLiteral directly.
QString migraGedU8(const char* t) { return QString::fromUtf8(t); }

const char* const kExplicacaoMigraGed =
    "O nome do documento deve ser o Código exato do destino.\n"
    "Ex.: 00025-008754.pdf para a pasta 00025-008754; 23456754321.pdf para o cliente 23456754321.\n"
    "Com a opção acima marcada, o nome começa pelo Código exato do destino entre colchetes, "
    "seguido da descrição do documento.\n"
    "Ex.: [00025-008754]-procuracao do autor.pdf";

} // namespace

TfrmMigraGed::TfrmMigraGed(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmMigraGed"));
    setWindowTitle(migraGedU8("Migração de documentos"));
    setModal(true);

    lblCaminho = new QLabel(QStringLiteral("Caminho:"), this);
    lblCaminho->setObjectName(QStringLiteral("lblCaminho"));
    edtDiretorio = new QLineEdit(this);
    edtDiretorio->setObjectName(QStringLiteral("edtDiretorio"));
    edtDiretorio->setMinimumWidth(420);
    lblCaminho->setBuddy(edtDiretorio);

    chkSub = new QCheckBox(migraGedU8("Verificar subdiretórios"), this);
    chkSub->setObjectName(QStringLiteral("chkSub"));

    lblTipodoc = new QLabel(QStringLiteral("Tipo de documento na(s) pasta(s):"), this);
    lblTipodoc->setObjectName(QStringLiteral("lblTipodoc"));
    cbxTipodoc = new QComboBox(this);
    cbxTipodoc->setObjectName(QStringLiteral("cbxTipodoc"));
    // The visible text and the table go into the same item, so btnOkClick can read the table back
    // with currentData() without looking the text up again.
    for (const TipoDocMigraGed& t : TiposDocMigraGed()) cbxTipodoc->addItem(t.texto, t.tabela);
    // Filling an empty combo box makes its first item current; -1 undoes that, so a kind is set
    // only if the user picks one.
    cbxTipodoc->setCurrentIndex(-1);
    lblTipodoc->setBuddy(cbxTipodoc);

    Ckmove = new QCheckBox(QStringLiteral("Mover Arquivos"), this);
    Ckmove->setObjectName(QStringLiteral("Ckmove"));
    Ckmove->setChecked(true);
    Ckexiste = new QCheckBox(QStringLiteral("Se ja existe doc, ignorar."), this);
    Ckexiste->setObjectName(QStringLiteral("Ckexiste"));

    grpPastas = new QGroupBox(QStringLiteral("Pastas :"), this);
    grpPastas->setObjectName(QStringLiteral("grpPastas"));
    Ckmigradesc = new QCheckBox(migraGedU8("Migrar texto após \"_D_\" como Descrição do Documento."), grpPastas);
    Ckmigradesc->setObjectName(QStringLiteral("Ckmigradesc"));
    lblExplicacao = new QLabel(migraGedU8(kExplicacaoMigraGed), grpPastas);
    lblExplicacao->setObjectName(QStringLiteral("lblExplicacao"));
    lblExplicacao->setWordWrap(true);
    auto* grupo = new QVBoxLayout(grpPastas);
    // The explanation speaks of "a opção acima", so the check box has to stay above the label.
    grupo->addWidget(Ckmigradesc);
    grupo->addWidget(lblExplicacao);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancela = new QPushButton(QStringLiteral("Cancela"), this);
    btnCancela->setObjectName(QStringLiteral("btnCancela"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCaminho);
    layout->addWidget(edtDiretorio);
    layout->addWidget(chkSub);
    layout->addWidget(lblTipodoc);
    layout->addWidget(cbxTipodoc);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(Ckmove);
    opcoes->addWidget(Ckexiste);
    opcoes->addStretch();
    layout->addLayout(opcoes);
    layout->addWidget(grpPastas);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancela);
    layout->addLayout(botoes);

    ui::conecta(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { reject(); });
    // Last, because prepara touches widgets that must already exist. A dialog that gets no further
    // call is in mode 2.
    prepara(2);
}

// Mode 1 hides the subfolder, owner-kind and folder-group controls and rewords the path label; any
// value other than 1 counts as 2. The move and ignore boxes stay visible in both modes, and the
// values the user left in the fields are not reset.
void TfrmMigraGed::prepara(int modo)
{
    m_modo = modo == 1 ? 1 : 2;
    const bool inteiro = m_modo == 2;
    lblCaminho->setText(inteiro ? QStringLiteral("Caminho:") : QStringLiteral("caminho do arquivo de resultados"));
    chkSub->setVisible(inteiro);
    lblTipodoc->setVisible(inteiro);
    cbxTipodoc->setVisible(inteiro);
    // The folder group goes with the owner-kind list.
    grpPastas->setVisible(inteiro);
    // Cancel only calls reject() and leaves m_escolha alone, so a dialog shown again needs prepara
    // first, or escolha() would still hold the record of an earlier OK.
    m_escolha = {};
}

// Spontaneous show events come from the window system, for instance when a minimized window is
// restored. They leave the box as the user set it; only a show made by the program clears it.
void TfrmMigraGed::showEvent(QShowEvent* e)
{
    // Every showing starts with the description option off.
    if (!e->spontaneous()) Ckmigradesc->setChecked(false);
    QDialog::showEvent(e);
}

void TfrmMigraGed::btnOkClick()
{
    const QString diretorio = edtDiretorio->text().trimmed();
    // A folder that is not there would list nothing and end the run
    // without a word: the user is told and may type it again.
    if (diretorio.isEmpty() || !QFileInfo(diretorio).isDir()) {
        ui::warning(migraGedU8("Diretório não encontrado: ") + (diretorio.isEmpty() ? migraGedU8("(vazio)") : diretorio));
        edtDiretorio->setFocus();
        return;
    }
    // Filled in a local record, so m_escolha changes only once the listing has also finished.
    ui_common::EscolhaMigraGed e;
    e.ok = true;
    e.diretorio = diretorio;
    e.mover = Ckmove->isChecked();
    e.ignorarExistente = Ckexiste->isChecked();
    // In mode 1 the list stays empty and the hidden controls are not read. In mode 2 the folder
    // listing goes straight into the entry builder, with an empty table name when no kind was
    // chosen.
    if (m_modo == 2)
        e.lista = EntradasMigraGed(ListaArquivosMigraGed(diretorio, chkSub->isChecked()),
                                   cbxTipodoc->currentIndex() >= 0 ? cbxTipodoc->currentData().toString() : QString(),
                                   Ckmigradesc->isChecked());
    // Stored before accept(), so the record is complete by the time exec() returns to the caller.
    m_escolha = e;
    accept();
}

} // namespace lavrix::integrations
