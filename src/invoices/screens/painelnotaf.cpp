/*
 * Lays out a six-column grid of editors bound to the columns of a record set that is handed in and
 * not owned here. The constructor does nearly all the work; later the owning screen calls
 * mascaraTomador, atualizaEstado and defineRotuloFatura to change what is shown or enabled. Only
 * the discount field gets a handler here, which turns its loss of focus into the signal
 * descontoDeixado. The buttons are public members so that the owner can attach its own handlers.
 */
#include "invoices/screens/painelnotaf.h"

#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

namespace lavrix::invoices {

using ::lavrix::text::s;

namespace {

// Tells when the discount field loses the focus.
class SaidaDescontoNotaF : public QObject {
public:
    SaidaDescontoNotaF(QObject* pai, std::function<void()> aoSair) : QObject(pai), m_aoSair(std::move(aoSair)) {}
    // Qt runs the filter before the edit handles the event, so m_aoSair comes ahead of the edit's
    // own focus-out work. It also fires when the window is deactivated, whether or not the
    // discount changed. The base class returns false, which lets the event go on to the edit.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) m_aoSair();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_aoSair;
};

} // namespace

PainelNotaF::PainelNotaF(db::RecordSet* notas, QWidget* parent) : QWidget(parent), m_notas(notas)
{
    setObjectName(s("tbsNota"));
    auto* g = new QGridLayout(this);
    int linha = 0;
    int coluna = 0;
    QLabel* ultimoRotulo = nullptr;
    // Places a caption and its bound edit at linha/coluna and moves past both. A plain field takes
    // two columns, so three fill a row; largura 3 makes it four. Nome starts at 0 and leaves
    // coluna at 4, E-mail brings it to 6, and the next field starts a new row at 0.
    auto campo = [&](const char* nome, const char* campoBanco, const QString& rotulo, int largura = 1) {
        auto* e = new QLineEdit(this);
        e->setObjectName(s(nome));
        db::bindEdit(e, m_notas, s(campoBanco));
        ultimoRotulo = new QLabel(rotulo, this);
        g->addWidget(ultimoRotulo, linha, coluna);
        g->addWidget(e, linha, coluna + 1, 1, largura);
        coluna += 1 + largura;
        if (coluna >= 6) {
            coluna = 0;
            ++linha;
        }
        return e;
    };
    // Ends a partly filled row and does nothing right after campo has wrapped, so no empty row
    // appears. Widgets added straight to the grid advance coluna without wrapping, so their rows
    // need this call.
    auto quebra = [&] {
        if (coluna) {
            coluna = 0;
            ++linha;
        }
    };
    edtNumero = campo("edtNumero", "Numero", s("Número"));
    btnProximoNumero = new QPushButton(s("Próximo número"), this);
    btnProximoNumero->setObjectName(s("btnProximoNumero"));
    g->addWidget(btnProximoNumero, linha, coluna++);
    // Leaves column 3 empty, so that Data falls in columns 4 and 5 like the third field of a full
    // row.
    ++coluna;
    edtData = campo("edtData", "Data", s("Data"));
    quebra();
    edtCliente = campo("edtClienteNota", "Cliente", s("Cliente"));
    btnSelecionarCliente = new QPushButton(s("Selecionar Cliente"), this);
    btnSelecionarCliente->setObjectName(s("btnSelecionarCliente"));
    btnCadastroCliente = new QPushButton(s("Acessar o cadastro do cliente"), this);
    btnCadastroCliente->setObjectName(s("btnCadastroCliente"));
    g->addWidget(btnSelecionarCliente, linha, coluna++);
    g->addWidget(btnCadastroCliente, linha, coluna++, 1, 2);
    quebra();
    edtNome = campo("edtNome", "Nome", s("Nome"), 3);
    edtEmail = campo("edtEmail", "email_cliente", s("E-mail"));
    edtEndereco = campo("edtEndereco", "Endereco", s("Endereço"), 3);
    edtEnderecoNumero = campo("edtEnderecoNumero", "Endereco_Numero", s("Número"));
    edtBairro = campo("edtBairro", "Bairro", s("Bairro"));
    edtCidade = campo("edtCidade", "Cidade", s("Cidade"));
    edtUF = campo("edtUF", "UF", s("UF"));
    edtCEP = campo("edtCEP", "CEP", s("CEP"));
    edtIE = campo("edtIE", "IE", s("Inscrição"));
    quebra();
    edtFatura = campo("edtFatura", "Fatura", s("Fatura"));
    // ultimoRotulo holds the caption of the latest campo call, so it must be read before edtDup is
    // created.
    m_rotuloFatura = ultimoRotulo;
    m_rotuloFatura->setObjectName(s("lblFatura"));
    edtDup = campo("edtDup", "Dup", s("Duplicata"));
    edtVencimento = campo("edtVencimento", "Vencimento", s("Vencimento"));
    edtValor = campo("edtValor", "Valor", s("Valor"));
    edtDesconto = campo("edtDesconto", "Desconto", s("Desconto"));
    edtAliquotaISS = campo("edtAliquotaISS", "nfse_aliquota_iss", s("Alíquota ISS"));
    edtValorISS = campo("edtValorISS", "Valor_ISS", s("Valor ISS"));
    edtNossoNumero = campo("edtNossoNumeroNota", "nossonumero", s("Nosso Número:"));
    btnNossoNumero = new QPushButton(s("Gerar"), this);
    btnNossoNumero->setObjectName(s("btnNossoNumero"));
    btnNossoNumero->setToolTip(s("Gerar o nosso número da nota"));
    g->addWidget(btnNossoNumero, linha, coluna++);
    quebra();
    chkIssRetido = new QCheckBox(s("ISS Retido"), this);
    chkIssRetido->setObjectName(s("chkIssRetido"));
    db::bindCheckBox(chkIssRetido, m_notas, s("IssRetidoCliente"), 1, 0);
    g->addWidget(chkIssRetido, linha, coluna, 1, 2);
    coluna += 2;
    quebra();
    edtUnidade = campo("edtUnidadeNota", "Unidade", s("Unidade"));
    btnUnidade = new QToolButton(this);
    btnUnidade->setObjectName(s("btnUnidadeNota"));
    btnUnidade->setText(s("..."));
    btnUnidade->setToolTip(s("Escolher a unidade da nota"));
    g->addWidget(btnUnidade, linha, coluna++);
    btnLimpaUnidade = new QToolButton(this);
    btnLimpaUnidade->setObjectName(s("btnLimpaUnidadeNota"));
    btnLimpaUnidade->setText(s("X"));
    btnLimpaUnidade->setToolTip(s("Limpar a unidade da nota"));
    g->addWidget(btnLimpaUnidade, linha, coluna++);
    chkSemTomador = new QCheckBox(s("NFSe sem tomador"), this);
    chkSemTomador->setObjectName(s("chkSemTomadorNota"));
    db::bindCheckBox(chkSemTomador, m_notas, s("nfse_semtomador"), 1, 0);
    g->addWidget(chkSemTomador, linha, coluna, 1, 2);
    coluna += 2;
    quebra();
    memObs = new QPlainTextEdit(this);
    memObs->setObjectName(s("memObs"));
    db::bindMemo(memObs, m_notas, s("OBS"));
    g->addWidget(new QLabel(s("Observação"), this), linha, 0);
    g->addWidget(memObs, linha, 1, 1, 5);
    g->setRowStretch(linha, 1);

    // The edit is the filter's parent and deletes it, so no member has to keep it.
    edtDesconto->installEventFilter(new SaidaDescontoNotaF(edtDesconto, [this] { emit descontoDeixado(); }));
}

// Masking replaces only the text in the edits: a 23-letter name keeps its first 15 letters and
// gains 20 asterisks. The old text is not saved; unmasking asks each field's link to refresh the
// edit, so a field added to the masked ones must join the refresh list too.
void PainelNotaF::mascaraTomador(bool mascarar)
{
    m_mascarado = mascarar;
    if (!mascarar) {
        for (QLineEdit* e : {edtNome, edtEndereco, edtEnderecoNumero, edtBairro, edtCidade, edtUF, edtCEP})
            if (auto* l = db::FieldLink::of(e)) l->refresh();
        return;
    }
    edtNome->setText(edtNome->text().left(15) + s("********************"));
    edtEndereco->setText(s("******************************"));
    edtEnderecoNumero->setText(s("***"));
    for (QLineEdit* e : {edtBairro, edtCidade, edtCEP}) e->setText(s("*********"));
    edtUF->setText(s("**"));
}

void PainelNotaF::defineRotuloFatura(const QString& rotulo) { m_rotuloFatura->setText(rotulo); }

// The three flags act separately: the unit controls follow temRps even when nothing is being
// edited. Nothing here watches the record set, so the caller must repeat the call when its state
// changes.
void PainelNotaF::atualizaEstado(bool editando, bool temRps, bool saoPaulo)
{
    edtNumero->setEnabled(editando);
    btnProximoNumero->setEnabled(editando);
    for (QWidget* w : std::initializer_list<QWidget*>{edtUnidade, btnUnidade, btnLimpaUnidade}) w->setEnabled(!temRps);
    chkSemTomador->setVisible(saoPaulo);
}

} // namespace lavrix::invoices
