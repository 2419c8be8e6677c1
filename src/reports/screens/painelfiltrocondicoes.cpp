/*
 * Builds the condition panel of a statistics tab and keeps its condition lines in m_lista. Adding
 * copies the entry controls into an EntradaCondicao, lets AdicionaCondicao judge it against the
 * loaded catalogue, and then shows either a warning or the new list. Changes to the lines end in
 * mostraLista, which redraws the descriptions and emits listaAlterada. The catalogue has to be
 * loaded before the boxes are filled, because the row chosen in cbxCampo is also used as an index
 * into it.
 */
#include "reports/screens/painelfiltrocondicoes.h"

#include "core/routines/contadores.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::reports {

using ::lavrix::text::s;

namespace painel_condicoes {

// Double-click on the first value edit.
class DuploClique : public QObject {
public:
    // The parent owns the filter and is also the object passed to ui::executa when the action
    // runs.
    DuploClique(QObject* parent, std::function<void()> acao) : QObject(parent), m_acao(std::move(acao)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            ui::executa(parent(), m_acao);
            // Swallows the event, so the line edit does not also select the word under the cursor.
            // Other events go on to the edit as usual.
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_acao;
};

// The values are positional and must follow the member order of NomesControlesCondicao. With "Mov"
// the field box becomes cbxCampoMov and the connective group rdgMov, and the bare suffix later
// gives btnAdicionarMov.
NomesControlesCondicao nomesSufixo(const QString& suf, bool pesquisa)
{
    return {QStringLiteral("cbxCampo") + suf, QStringLiteral("cbxOperador") + suf, QStringLiteral("edtValor1") + suf,
            QStringLiteral("edtValor2") + suf, QStringLiteral("lbl") + suf, QStringLiteral("chbSimNao") + suf,
            QStringLiteral("rdg") + suf, QStringLiteral("lstDesc") + suf, QStringLiteral("cbxOrdem") + suf, suf, pesquisa};
}

} // namespace painel_condicoes
using namespace painel_condicoes;

// Tabs with regular names go through nomesSufixo and the others are spelled out in full.
// pesquisaValor, the last value, decides both the hint over the value edits and whether a
// double-click opens a picker.
NomesControlesCondicao nomesControlesCondicao(AbaEstatistica aba)
{
    switch (aba) {
    case AbaEstatistica::Pastas:
        return {s("C_Campo"), s("C_oper"), s("C_valor"), s("c_v2"), s("lblAnd"), s("chbNao"), s("c_tipo"),
                s("lstDescritivo"), s("cbxOrdemPasta"), s("Pasta"), true};
    case AbaEstatistica::Movimentacoes: return nomesSufixo(s("Mov"), true);
    case AbaEstatistica::Objetos: return nomesSufixo(s("Obj"), false);
    case AbaEstatistica::Distribuicoes: return nomesSufixo(s("Dist"), false);
    case AbaEstatistica::Litisconsortes: return nomesSufixo(s("Litis"), false);
    case AbaEstatistica::NaoClientes: return nomesSufixo(s("Naocli"), false);
    case AbaEstatistica::Prazos: {
        // Two names break the pattern in letter case, rdgprazos and lstDescprazos. Object name
        // searches are case-sensitive, so they are replaced after the regular ones are built.
        NomesControlesCondicao n = nomesSufixo(s("Prazos"), true);
        n.conector = s("rdgprazos");
        n.descricoes = s("lstDescprazos");
        return n;
    }
    case AbaEstatistica::Produtos:
        return {s("cmbProduto"), s("cmbOperadorProduto"), s("edtProdutoIni"), s("edtProdutoFim"), s("lblProduto"),
                s("cbNaoProduto"), s("rgEOuProduto"), s("listBoxProduto"), s("cbxOrdemProduto"), s("Produto"), true};
    case AbaEstatistica::Trabalhista:
        return {s("cmbTrabalhista"), s("cbOperadorTrabalhista"), s("edtValorIniTrabalhista"), s("edtValorFimTrabalhista"),
                s("lblTrabalhista"), s("cbNaoTrabalhista"), s("rgEOuTrabalhista"), s("listBoxTrabalhista"),
                s("cbxOrdemTrabalhista"), s("Trabalhista"), true};
    case AbaEstatistica::Pareceres:
        return {s("cmbPareceres"), s("cmbOperadorPareceres"), s("edtValorIniPareceres"), s("edtValorFimPareceres"),
                s("lblPareceres"), s("cbNaoPareceres"), s("rgEOuPareceres"), s("listBoxPareceres"),
                s("cbxOrdemPareceres"), s("Pareceres"), true};
    }
    // Reached for a value outside the enumeration: the names are empty and there is no picker.
    return {};
}

PainelFiltroCondicoes::PainelFiltroCondicoes(AbaEstatistica aba, const AjusteCargaCampos& ajuste, QWidget* parent)
    : QWidget(parent), m_aba(aba)
{
    const NomesControlesCondicao n = nomesControlesCondicao(aba);
    setObjectName(s("pnlFiltrosDiretos") + n.sufixoBotoes);

    QList<CampoCatalogo> campos = camposDaAba(aba);
    // Everything the boxes offer comes from this one load: m_carga.campos, m_carga.ordenacao and
    // the catalogue used when adding. They need to stay from the same load for the indices to
    // agree.
    m_carga = CarregaCampos(campos, visaoDaAba(aba), ajuste);

    auto nomeado = [](QWidget* w, const QString& nome) {
        w->setObjectName(nome);
        return w;
    };
    auto* raiz = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    raiz->addLayout(grade);

    cbxCampo = new QComboBox(this);
    nomeado(cbxCampo, n.campo);
    cbxCampo->addItems(m_carga.campos);
    // Filling a box selects its first item. Going back to -1 lets adiciona pass on "nothing
    // chosen" instead of a field the user did not pick.
    cbxCampo->setCurrentIndex(-1);
    cbxOperador = new QComboBox(this);
    nomeado(cbxOperador, n.operador);
    cbxOperador->addItems(textosOperadoresEstatistica());
    cbxOperador->setCurrentIndex(-1);
    edtValor1 = new QLineEdit(this);
    nomeado(edtValor1, n.valor1);
    edtValor2 = new QLineEdit(this);
    nomeado(edtValor2, n.valor2);
    lblE = new QLabel(s("e"), this);
    nomeado(lblE, n.rotuloE);
    chbNao = new QCheckBox(s("não"), this);
    nomeado(chbNao, n.nao);
    cbxOrdenacao = new QComboBox(this);
    nomeado(cbxOrdenacao, n.ordenacao);
    cbxOrdenacao->addItems(m_carga.ordenacao);
    // The box joins no layout, so if it were not hidden it would appear over the panel's top left
    // corner.
    cbxOrdenacao->hide();

    grade->addWidget(new QLabel(s("Campo"), this), 0, 0);
    grade->addWidget(cbxCampo, 1, 0);
    grade->addWidget(new QLabel(s("Operador"), this), 0, 1);
    grade->addWidget(cbxOperador, 1, 1);
    grade->addWidget(chbNao, 1, 2);
    grade->addWidget(new QLabel(n.pesquisaValor ? s("Valor (click duplo para opções, se disponivel)") : s("Valor"), this), 2, 0, 1, 3);
    auto* valores = new QHBoxLayout;
    valores->addWidget(edtValor1);
    valores->addWidget(lblE);
    valores->addWidget(edtValor2);
    valores->addStretch(1);
    grade->addLayout(valores, 3, 0, 1, 3);

    auto* caixaConector = new QGroupBox(this);
    caixaConector->setObjectName(n.conector);
    auto* lc = new QHBoxLayout(caixaConector);
    rdbE = new QRadioButton(s("E"), caixaConector);
    rdbE->setObjectName(n.conector + s("E"));
    rdbOu = new QRadioButton(s("OU"), caixaConector);
    rdbOu->setObjectName(n.conector + s("OU"));
    rdbE->setChecked(true);
    lc->addWidget(rdbE);
    lc->addWidget(rdbOu);
    // The ids are the connective codes that adiciona reads: 0 for "E" and 1 for "OU".
    m_conector = new QButtonGroup(this);
    m_conector->addButton(rdbE, 0);
    m_conector->addButton(rdbOu, 1);

    auto* botoes = new QHBoxLayout;
    // Takes the member pointer by reference, so one call creates the button, stores it in its
    // member, names it and adds it to the row.
    auto botao = [&](QPushButton*& b, const QString& texto, const QString& nome) {
        b = new QPushButton(texto, this);
        b->setObjectName(nome + n.sufixoBotoes);
        botoes->addWidget(b);
    };
    botoes->addWidget(caixaConector);
    botao(btnAdicionar, s("Adicionar"), s("btnAdicionar"));
    botao(btnRemover, s("Remover"), s("btnRemover"));
    botao(btnLimpar, s("Limpar"), s("btnLimpar"));
    botao(btnAbre, s("("), s("btnAbre"));
    botao(btnFecha, s(")"), s("btnFecha"));
    btnAbre->setFixedWidth(32);
    btnFecha->setFixedWidth(32);
    botoes->addStretch(1);
    raiz->addLayout(botoes);

    lstDescricoes = new QListWidget(this);
    nomeado(lstDescricoes, n.descricoes);
    raiz->addWidget(lstDescricoes, 1);

    // The operator box was set to -1 before its signal was connected, so the starting visibility
    // and width are applied by hand.
    operadorAlterado(-1);
    // The parentheses share the path of a plain condition, which is told apart by its empty type.
    ui::conecta(btnAdicionar, &QPushButton::clicked, this, [this] { adiciona(QString()); });
    ui::conecta(btnAbre, &QPushButton::clicked, this, [this] { adiciona(s("(")); });
    ui::conecta(btnFecha, &QPushButton::clicked, this, [this] { adiciona(s(")")); });
    ui::conecta(btnRemover, &QPushButton::clicked, this, [this] { remove(); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { limpa(); });
    ui::conecta(cbxOperador, &QComboBox::currentIndexChanged, this, [this](int i) { operadorAlterado(i); });
    // The panel is the filter's parent, so the filter lives as long as the edit it watches.
    if (n.pesquisaValor) edtValor1->installEventFilter(new DuploClique(this, [this] { abrePesquisaValor(); }));

    for (const QString& aviso : m_carga.avisos) ui::warning(aviso);
}

// Replaces the whole list and tells listeners, but leaves whatever is in the entry controls.
void PainelFiltroCondicoes::defineLista(const ListaCondicoes& lista)
{
    m_lista = lista;
    mostraLista();
}

// Rebuilds from m_lista, so row n of the widget stays line n of the list; remove depends on that
// when it passes the current row.
void PainelFiltroCondicoes::mostraLista()
{
    lstDescricoes->clear();
    lstDescricoes->addItems(m_lista.descricoes());
    emit listaAlterada();
}

// Takes an empty type for a condition, or "(" or ")". The controls are read as they stand,
// including a hidden second value, and indices are -1 where nothing is chosen.
void PainelFiltroCondicoes::adiciona(const QString& tipo)
{
    EntradaCondicao e;
    e.tipo = tipo;
    e.campo = cbxCampo->currentIndex();
    e.operador = cbxOperador->currentIndex();
    e.nao = chbNao->isChecked();
    e.valor1 = edtValor1->text();
    e.valor2 = edtValor2->text();
    // A group with no checked button reports -1, which counts as "E" here.
    e.conector = m_conector->checkedId() == 1 ? 1 : 0;
    const ResultadoCondicaoEstatistica r = AdicionaCondicao(e, m_carga.catalogo, m_lista);
    using F = ResultadoCondicaoEstatistica::Foco;
    if (r.estado == ResultadoCondicaoEstatistica::Estado::Aviso) {
        ui::warning(r.aviso);
        // Any focus other than field, operator or second value falls to the first value edit. The
        // entry is left as typed so that the user can correct it.
        QWidget* foco = r.foco == F::Campo ? static_cast<QWidget*>(cbxCampo)
                        : r.foco == F::Operador ? static_cast<QWidget*>(cbxOperador)
                        : r.foco == F::Valor2 ? edtValor2 : edtValor1;
        foco->setFocus();
        return;
    }
    // The texts come back from the result and are shown before the next test, so they reach the
    // edits even when the other controls are not reset.
    edtValor1->setText(r.valor1);
    edtValor2->setText(r.valor2);
    // On this exit the field, operator and "não" keep their state, the list is not redrawn and
    // listaAlterada is not emitted.
    if (!r.limpaControles()) return;
    cbxCampo->setCurrentIndex(-1);
    cbxOperador->blockSignals(true);  // the second edit's visibility stays as it was
    cbxOperador->setCurrentIndex(-1);
    cbxOperador->blockSignals(false);
    chbNao->setChecked(false);
    mostraLista();
}

void PainelFiltroCondicoes::remove()
{
    // With no row selected the index passed is -1.
    RemoveCondicao(m_lista, lstDescricoes->currentRow());
    mostraLista();
}

void PainelFiltroCondicoes::limpa()
{
    LimpaCondicoes(m_lista);
    mostraLista();
}

// The index is the row in cbxOperador, or -1 for none. Hiding the second edit does not clear its
// text, so a value typed there reappears when the operator needs it again.
void PainelFiltroCondicoes::operadorAlterado(int indice)
{
    const AjusteOperador a = AjustaOperador(indice);
    lblE->setVisible(a.segundoValorVisivel);
    edtValor2->setVisible(a.segundoValorVisivel);
    edtValor1->setFixedWidth(a.larguraValor1);
}

void PainelFiltroCondicoes::abrePesquisaValor()
{
    // The movements' decision picker searches in the statistics' context.
    const QString decisao =
        m_aba == AbaEstatistica::Movimentacoes ? s("IniciaDecisaoEstatistica") : s("IniciaDecisao");
    const int i = cbxCampo->currentIndex();
    // Without a chosen field the name stays empty and the catalogue is not indexed.
    const QString nome = i >= 0 && i < m_carga.catalogo.size() ? m_carga.catalogo[i].NomeCampo : QString();
    // The pickers run in order, and each starts from the text the previous one left in the edit. A
    // field with no picker leaves the edit untouched.
    for (const QString& operacao : PesquisasDoCampo(cbxCampo->currentText(), nome)) {
        if (operacao == QLatin1String("IniciaDecisaoDescricao")) {
            const QString codigo = ui_common::escolheCodigo(decisao, edtValor1->text());
            const QString descricao = codigo.isEmpty() ? QString() : core::BuscaDescricao(codigo, 13);
            // Shows the description where one is found and otherwise the code. An empty code skips
            // the look-up and empties the edit.
            edtValor1->setText(descricao.isEmpty() ? codigo : descricao);
            continue;
        }
        // On the movements tab "IniciaDecisao" becomes "IniciaDecisaoEstatistica"; other
        // operations go through unchanged.
        const QString op = operacao == QLatin1String("IniciaDecisao") ? decisao : operacao;
        edtValor1->setText(ui_common::escolheCodigo(op, edtValor1->text()));
    }
}

} // namespace lavrix::reports
