/*
 * Moves folders from one client to another once the user has passed a chain of checks and
 * questions. Leaving a code field, or choosing through a picker, runs a look-up that fills a
 * read-only name or sets the status of the folder label. campos() later reads those look-up
 * results together with the typed codes, so they are input to the checks and not mere decoration.
 * BitBtn1Click() stops at the first refusal, and the write comes last.
 */
#include "case_utilities/screens/tform_trocacli.h"

#include "case_utilities/data/trocaclientedados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/personalizatela.h"
#include "core/session.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

namespace {

template <class T>
T* nomeTrocaCli(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// Auto-default is switched off so that Enter in a code field finishes the edit without opening a
// picker.
QPushButton* botaoPickerTrocaCli(QWidget* pai, const char* nome)
{
    auto* b = nomeTrocaCli(new QPushButton(QStringLiteral("..."), pai), nome);
    b->setFixedWidth(28);
    b->setAutoDefault(false);
    return b;
}

// Status of the folder label's tag: valid or not found.
constexpr int PastaValida = 0;
// Kept as the dynamic property "tag" on LPasta: Edit5Exit() writes it and campos() reads it. It is
// separate from the label text, so the wording can change without affecting the check.
constexpr int PastaNaoEncontrada = 2;

} // namespace

TForm_TrocaCli::TForm_TrocaCli(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_TrocaCli"));
    setWindowTitle(QStringLiteral("Troca Clientes nos Processos"));
    auto* raiz = new QVBoxLayout(this);

    auto* origem = nomeTrocaCli(new QGroupBox(QStringLiteral("Trocar os Processos do Cliente:"), this), "GroupBox1");
    auto* go = new QGridLayout(origem);
    Edit1 = nomeTrocaCli(new QLineEdit(origem), "Edit1");
    EdtCliEsta = nomeTrocaCli(new QLineEdit(origem), "EdtCliEsta");
    // Filled by the client look-up and closed to typing, because BitBtn1Click() takes an empty
    // name to mean that the code was not found.
    EdtCliEsta->setReadOnly(true);
    Edit2 = nomeTrocaCli(new QLineEdit(origem), "Edit2");
    Edit5 = nomeTrocaCli(new QLineEdit(origem), "Edit5");
    LPasta = nomeTrocaCli(new QLabel(origem), "LPasta");
    LPasta->setVisible(false);
    // The folder is optional, so an untouched field has to count as valid.
    LPasta->setProperty("tag", PastaValida);
    auto* btnCliOrigem = botaoPickerTrocaCli(origem, "SpeedButton1");
    auto* btnContaOrigem = botaoPickerTrocaCli(origem, "SpeedButton2");
    auto* btnPasta = botaoPickerTrocaCli(origem, "SpeedButton5");
    go->addWidget(nomeTrocaCli(new QLabel(QStringLiteral("Código"), origem), "Label1"), 0, 0);
    go->addWidget(Edit1, 0, 1);
    go->addWidget(btnCliOrigem, 0, 2);
    go->addWidget(EdtCliEsta, 0, 3);
    go->addWidget(nomeTrocaCli(new QLabel(QStringLiteral("Conta ( opcional )"), origem), "Label2"), 1, 0);
    go->addWidget(Edit2, 1, 1);
    go->addWidget(btnContaOrigem, 1, 2);
    go->addWidget(nomeTrocaCli(new QLabel(QStringLiteral("Pasta ( opcional )"), origem), "Label5"), 2, 0);
    go->addWidget(Edit5, 2, 1);
    go->addWidget(btnPasta, 2, 2);
    go->addWidget(LPasta, 2, 3);
    go->setColumnStretch(3, 1);
    raiz->addWidget(origem);

    auto* destino = nomeTrocaCli(new QGroupBox(QStringLiteral("Para o Cliente:"), this), "GroupBox2");
    auto* gd = new QGridLayout(destino);
    Edit3 = nomeTrocaCli(new QLineEdit(destino), "Edit3");
    EdtCliVai = nomeTrocaCli(new QLineEdit(destino), "EdtCliVai");
    EdtCliVai->setReadOnly(true);
    Edit4 = nomeTrocaCli(new QLineEdit(destino), "Edit4");
    auto* btnCliDestino = botaoPickerTrocaCli(destino, "SpeedButton3");
    auto* btnContaDestino = botaoPickerTrocaCli(destino, "SpeedButton4");
    gd->addWidget(nomeTrocaCli(new QLabel(QStringLiteral("Código"), destino), "Label3"), 0, 0);
    gd->addWidget(Edit3, 0, 1);
    gd->addWidget(btnCliDestino, 0, 2);
    gd->addWidget(EdtCliVai, 0, 3);
    gd->addWidget(nomeTrocaCli(new QLabel(QStringLiteral("Conta ( opcional )"), destino), "Label4"), 1, 0);
    gd->addWidget(Edit4, 1, 1);
    gd->addWidget(btnContaDestino, 1, 2);
    gd->setColumnStretch(3, 1);
    raiz->addWidget(destino);

    trocaFTD = nomeTrocaCli(new QCheckBox(QStringLiteral("Trocar também em Ficha-Tempo e Debite"), this), "trocaFTD");
    raiz->addWidget(trocaFTD);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn1 = nomeTrocaCli(new QPushButton(QStringLiteral("&Trocar"), this), "BitBtn1");
    BitBtn2 = nomeTrocaCli(new QPushButton(QStringLiteral("&Sair"), this), "BitBtn2");
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    raiz->addLayout(botoes);
    resize(620, 330);

    // editingFinished comes when the user presses Enter or leaves the field, not when code calls
    // setText(). The picker methods therefore run the matching exit method themselves.
    ui::conecta(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
    ui::conecta(Edit3, &QLineEdit::editingFinished, this, [this] { Edit3Exit(); });
    ui::conecta(Edit5, &QLineEdit::editingFinished, this, [this] { Edit5Exit(); });
    ui::conecta(btnCliOrigem, &QPushButton::clicked, this, [this] { escolheCliente(Edit1); });
    ui::conecta(btnCliDestino, &QPushButton::clicked, this, [this] { escolheCliente(Edit3); });
    ui::conecta(btnContaOrigem, &QPushButton::clicked, this, [this] { escolheConta(Edit1, Edit2); });
    ui::conecta(btnContaDestino, &QPushButton::clicked, this, [this] { escolheConta(Edit3, Edit4); });
    ui::conecta(btnPasta, &QPushButton::clicked, this, [this] { escolhePasta(); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { close(); });

    // Reads the three origin fields, so it must come after their creation. BitBtn1Click() consults
    // the same m_origem before each swap.
    m_origem.IniciaTipoOrigem(Edit1->text(), Edit2->text(), Edit5->text());
    ui_common::AplicaRegrasTela(this);
    core::PersonalizaTelaInstalacao(this, core::datamGer().instalacao());
}

// Looks the name up again from the current code and overwrites the old one, so the name of an
// earlier client does not linger beside a new code.
void TForm_TrocaCli::Edit1Exit()
{
    EdtCliEsta->setText(NomeClienteTroca(core::database(), Edit1->text()));
}

void TForm_TrocaCli::Edit3Exit()
{
    EdtCliVai->setText(NomeClienteTroca(core::database(), Edit3->text()));
}

void TForm_TrocaCli::Edit5Exit()
{
    // Clearing the field must also reset the tag. Otherwise a folder that was not found before
    // would leave 2 behind, and campos() would report a missing folder with none typed.
    if (Edit5->text().isEmpty()) {
        LPasta->setVisible(false);
        LPasta->setProperty("tag", PastaValida);
        return;
    }
    // One match or more is enough: a count of 3 gives "Pasta OK" and tag 0, a count of 0 gives
    // "Pasta Não Encontrada" and tag 2.
    const bool achou = ContaPastasCodigo(core::database(), Edit5->text()) > 0;
    LPasta->setText(achou ? QStringLiteral("Pasta OK") : QStringLiteral("Pasta Não Encontrada"));
    LPasta->setProperty("tag", achou ? PastaValida : PastaNaoEncontrada);
    LPasta->setVisible(true);
}

void TForm_TrocaCli::escolheCliente(QLineEdit* campo)
{
    ui_common::PedidoSeletor p;
    p.operacao = QStringLiteral("Iniciacli");
    p.atual = campo->text();
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    if (!r) return;
    campo->setText(*r);
    // Anything other than Edit1 is treated as the destination, so campo has to be Edit1 or Edit3.
    // A third client field would need its own branch.
    if (campo == Edit1) Edit1Exit();
    else Edit3Exit();
}

// cliente and campo must come from the same side of the form, as in Edit1 with Edit2 or Edit3 with
// Edit4, because the picker is given the client code as its argument.
void TForm_TrocaCli::escolheConta(QLineEdit* cliente, QLineEdit* campo)
{
    ui_common::PedidoSeletor p;
    p.operacao = QStringLiteral("IniciaCon");
    p.argumento = cliente->text();
    if (const std::optional<QString> r = ui_common::escolheCodigos(p)) campo->setText(*r);
}

void TForm_TrocaCli::escolhePasta()
{
    ui_common::PedidoSeletor p;
    p.operacao = QStringLiteral("IniciaPasta");
    p.argumento = Edit1->text();
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    if (!r) return;
    Edit5->setText(*r);
    // Needed after setText() to bring the label and its tag up to date with the chosen folder.
    Edit5Exit();
}

// Copies the texts exactly as typed, without trimming. The names and the folder status are those
// of the last look-up; no query is made here.
CamposTrocaCliente TForm_TrocaCli::campos() const
{
    CamposTrocaCliente c;
    c.origem = Edit1->text();
    c.nomeOrigem = EdtCliEsta->text();
    c.contaOrigem = Edit2->text();
    c.pasta = Edit5->text();
    c.destino = Edit3->text();
    c.nomeDestino = EdtCliVai->text();
    c.contaDestino = Edit4->text();
    c.pastaNaoEncontrada = LPasta->property("tag").toInt() == PastaNaoEncontrada;
    c.fichasEDebites = trocaFTD->isChecked();
    return c;
}

void TForm_TrocaCli::BitBtn1Click()
{
    const CamposTrocaCliente c = campos();
    // Comes before any query or question, so an origin that is turned down here costs the user no
    // further dialogs.
    if (!m_origem.HabilitaTrocarCliente(c.origem, c.contaOrigem, c.pasta)) {
        ui::warning(QStringLiteral("Atenção! Troca de processos já realizada para o cliente origem selecionado, verifique."));
        return;
    }
    db::Database& db = core::database();
    if (const std::optional<RecusaTrocaCliente> recusa = VerificaTrocaCliente(db, c)) {
        ui::warning(recusa->mensagem);
        // foco is the object name of the field to correct, so renaming a widget in the constructor
        // would silently lose the focus change. The test for an empty name matters because a
        // search without a name can return an arbitrary child.
        if (auto* foco = findChild<QWidget*>(recusa->foco); foco && !recusa->foco.isEmpty()) foco->setFocus();
        return;
    }
    // No result is used, so this call can stop the swap only by throwing.
    ExigeClientesTroca(c);
    // An empty name does not forbid the swap, but the user has to accept it. Declining throws, and
    // as this lies outside the try block below, the exception leaves the method. The argument true
    // selects the wording for the origin, false the one for the destination.
    if (c.nomeOrigem.isEmpty() && !ui::confirm(PerguntaNomeNaoEncontrado(true)))
        throw ETroClienteError(ErroNomeNaoEncontrado(true));
    if (c.nomeDestino.isEmpty() && !ui::confirm(PerguntaNomeNaoEncontrado(false)))
        throw ETroClienteError(ErroNomeNaoEncontrado(false));
    if (!ui::confirm(ConfirmacaoTrocaCliente(c.origem, c.destino))) return;

    const PedidoTrocaCliente pedido = PedidoDosCampos(c);
    ResultadoTrocaCliente r;
    // The block covers the write alone. A failure is shown and the method returns, so r is read
    // below only after GravaTrocaCliente has finished normally.
    try {
        r = GravaTrocaCliente(db, pedido, core::session().userCode);
    } catch (const std::exception& e) {
        ui::information(QStringLiteral("Atenção: ") + ui::exceptionText(e));
        return;
    }
    ui::information(TextoResultadoTrocaCliente(r, pedido.fichasEDebites));
}

} // namespace lavrix::case_utilities
