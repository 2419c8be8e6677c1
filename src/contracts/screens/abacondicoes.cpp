/*
 * Edits the billing conditions of one contract as a grid beside a set of editors, with a list of
 * exceptions below. Lines come from the database through leLinhas, pass through mostra into the
 * editors and m_buffer, and go back through Gravar, which then reloads. The exceptions follow the
 * current row and the state; m_condicaoExcecoes remembers which condition they show, so an
 * unchanged row causes no second load.
 */
#include "contracts/screens/abacondicoes.h"

#include "contracts/data/carenciasetorcontrato.h"
#include "contracts/screens/listaexcecoes.h"
#include "contracts/screens/tform_contratos.h"
#include "contracts/screens/tfrmcontrato_fp_ufcomarca.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// Text that parseBr cannot read becomes a default Currency instead of stopping the save.
Currency valorCondicaoDigitado(const QLineEdit* e) { return Currency::parseBr(e->text().trimmed()).value_or(Currency{}); }

// Gravar reads the code back from the combo, so a stored code missing from the list, such as a
// sector left out as inactive, is appended here; otherwise saving another field would replace it
// with the blank entry's code. An empty code that is not found falls to entry 0.
void escolheItemCondicao(QComboBox* c, const QString& codigo, const QString& texto)
{
    int i = c->findData(codigo);
    if (i < 0 && !codigo.isEmpty()) {
        c->addItem(texto.isEmpty() ? codigo : texto, codigo);
        i = c->count() - 1;
    }
    c->setCurrentIndex(std::max(i, 0));
}

} // namespace

AbaCondicoes::AbaCondicoes(TForm_Contratos& tela)
    : AbaLinhasTipadas(tela,
                        tabelaLinhas("cxGridCondicoes",
                                     {s("Setor de Custo"), s("Valor"), s("Franquia"), tela.configuracao().tituloTipoCondicao,
                                      s("Faixa Acumulativa"), s("Proc. Entre"), s("E"), s("UF/Comarca")}),
                        "Cond")
{
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cbSetor = nomeado(new QComboBox, "cbSetorCondicao");
    edtValor = nomeado(new QLineEdit, "edtValorCondicao");
    spFranquia = nomeado(new QSpinBox, "spFranquiaCondicao");
    cbAcao = nomeado(new QComboBox, "cbAcaoCondicao");
    cbFaixa = nomeado(new QComboBox, "cbFaixaCondicao");
    cbFaixa->addItems({s("Normal"), s("Faixa Acumulativa"), s("Faixa de Processos")});
    spFaixaIni = nomeado(new QSpinBox, "spFaixaIniCondicao");
    spFaixaFim = nomeado(new QSpinBox, "spFaixaFimCondicao");
    // QSpinBox stops at 99 by default, so without this range a stored 150 would show, and be
    // saved, as 99.
    for (QSpinBox* sp : {spFranquia, spFaixaIni, spFaixaFim}) sp->setRange(0, 999999);
    auto* selecao = nomeado(new QPushButton(s("Seleção")), "btSelecaoUfComarca");
    btSelecao = selecao;

    auto* form = new QFormLayout;
    form->addRow(s("Setor de Custo"), cbSetor);
    form->addRow(s("Valor"), edtValor);
    form->addRow(s("Franquia"), spFranquia);
    form->addRow(tela.configuracao().tituloTipoCondicao, cbAcao);
    form->addRow(s("Faixa Acumulativa"), cbFaixa);
    auto* faixa = new QHBoxLayout;
    faixa->addWidget(spFaixaIni);
    faixa->addWidget(new QLabel(s("E")));
    faixa->addWidget(spFaixaFim);
    form->addRow(s("Proc. Entre"), faixa);
    form->addRow(s("UF/Comarca"), selecao);
    auto* editores = new QVBoxLayout;
    editores->addLayout(form);
    editores->addStretch();
    editores->addLayout(barraBotoes());
    auto* condicoes = new QGroupBox(
        s("Condições de faturamento por Processos(pastas) ativos usando Setor de Custo/Tipo de Projeto e/ou Franquia"));
    auto* lc = new QHBoxLayout(condicoes);
    lc->addWidget(m_grade, 3);
    lc->addLayout(editores, 2);

    m_excecoes = new ListaExcecoes(tela);
    m_excecoes->setObjectName(s("ListaExcecoes"));
    pnlExcecoes = nomeado(new QGroupBox(m_excecoes->titulo()), "pnlExcecoes");
    auto* le = new QVBoxLayout(pnlExcecoes);
    le->addWidget(m_excecoes);
    auto* l = new QVBoxLayout(this);
    l->addWidget(condicoes, 3);
    l->addWidget(pnlExcecoes, 2);

    ui::conecta(selecao, &QPushButton::clicked, this, [this] { SelecaoUfComarcaClick(); });
    ui::conecta(m_grade, &QTableWidget::cellClicked, this, [this](int, int coluna) {
        if (coluna == ColUfComarca) SelecaoUfComarcaClick();
    });
    for (QComboBox* c : {cbSetor, cbAcao, cbFaixa}) connect(c, &QComboBox::activated, this, [this] { editar(); });
    connect(edtValor, &QLineEdit::textEdited, this, [this] { editar(); });
    // valueChanged also fires when mostra calls setValue, unlike activated and textEdited, which
    // answer to the user only; m_carregando is set during that filling.
    for (QSpinBox* sp : {spFranquia, spFaixaIni, spFaixaFim})
        connect(sp, &QSpinBox::valueChanged, this, [this] { editar(); });
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this] { editar(); });
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_carregando) mostraExcecoes();
    });
    // estadoDefinido uses btSelecao and the exceptions panel, so the first state is set only after
    // both exist.
    defineEstado(EstadoLinhas::Fechada);
}

QString AbaCondicoes::titulo() const { return s("Condições"); }

void AbaCondicoes::abre(const QString& numero)
{
    m_contrato = numero;
    carrega(0);
}

void AbaCondicoes::fecha()
{
    AbaLinhasTipadas::fecha();
    // -1 differs from 0, the value used for no condition, so the next mostraExcecoes reaches
    // abreCondicao even when no line is current.
    m_condicaoExcecoes = -1;
    m_excecoes->fecha();
}

QList<CondicaoFatProcesso> AbaCondicoes::leLinhas()
{
    return dados::condicoesFatProcesso(core::database(), m_contrato);
}

void AbaCondicoes::carregaListas()
{
    db::Database& db = core::database();
    // Only active sectors when the settings leave inactive ones out.
    cbSetor->clear();
    cbSetor->addItem(QString(), QString());
    for (const auto& [codigo, descricao] : dados::setoresCusto(db, m_tela.configuracao().setorSoAtivos))
        cbSetor->addItem(descricao, codigo);
    cbAcao->clear();
    cbAcao->addItem(QString(), QString());
    for (const auto& [codigo, descricao] : dados::tiposProcesso(db))
        cbAcao->addItem(descricao.isEmpty() ? codigo : descricao, codigo);
}

QStringList AbaCondicoes::textosLinha(const CondicaoFatProcesso& c) const
{
    // The texts follow the order of the Coluna enum and of the headings in the constructor; the
    // last is a fixed caption that the cellClicked handler treats as a button.
    return {c.descricaoSetor.isEmpty() ? c.setorCusto : c.descricaoSetor,
            c.valor.toBr(2),
            QString::number(c.franquia),
            c.acao,
            c.tipoFaixaSomada,
            QString::number(c.faixaIni),
            QString::number(c.faixaFim),
            s("Seleção")};
}

void AbaCondicoes::mostra(const CondicaoFatProcesso& c)
{
    m_carregando = true;
    // The whole line is kept so that Gravar, starting from a copy, preserves what has no editor,
    // such as id and contrato.
    m_buffer = c;
    escolheItemCondicao(cbSetor, c.setorCusto, c.descricaoSetor);
    edtValor->setText(c.valor.toBr(2));
    spFranquia->setValue(c.franquia);
    escolheItemCondicao(cbAcao, c.acao, c.acao);
    cbFaixa->setCurrentIndex(std::max(0, cbFaixa->findText(c.tipoFaixaSomada)));
    spFaixaIni->setValue(c.faixaIni);
    spFaixaFim->setValue(c.faixaFim);
    m_carregando = false;
}

QList<QWidget*> AbaCondicoes::editores() const
{
    return {cbSetor, edtValor, spFranquia, cbAcao, cbFaixa, spFaixaIni, spFaixaFim};
}

void AbaCondicoes::estadoDefinido()
{
    btSelecao->setEnabled(m_estado != EstadoLinhas::Fechada);
    if (m_excecoes) mostraExcecoes();
}

void AbaCondicoes::mostraExcecoes()
{
    const int r = linhaAtual();
    const bool mostra = m_estado == EstadoLinhas::Navegando && r >= 0 && m_linhas[r].acao.isEmpty();
    pnlExcecoes->setVisible(mostra);
    // Going from condition 7 to a line with a process type makes this 0, which hides the panel and
    // opens the list for 0; on the way back 7 differs from 0 and is loaded again.
    const int condicao = mostra ? m_linhas[r].id : 0;
    if (condicao == m_condicaoExcecoes) return;
    m_condicaoExcecoes = condicao;
    m_excecoes->abreCondicao(m_contrato, condicao);
}

void AbaCondicoes::InserirClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(s("Salve o contrato antes de inserir um Faturamento Condições."));
        return;
    }
    CondicaoFatProcesso c;
    c.contrato = m_contrato;
    m_buffer = c;
    defineEstado(EstadoLinhas::Inserindo);
    preencheGrade();
    // The new line sits one past the stored ones: with three in m_linhas, row 3 is the fourth.
    // mostra follows the cell change so that the editors end up with the blank condition.
    m_grade->setCurrentCell(int(m_linhas.size()), 0);
    mostra(c);
    cbSetor->setFocus();
}

bool AbaCondicoes::Gravar()
{
    if (!editando()) return false;
    // Without a saved contract the save is abandoned silently.
    if (m_contrato.isEmpty()) return false;
    CondicaoFatProcesso c = m_buffer;
    c.setorCusto = cbSetor->currentData().toString();
    c.valor = valorCondicaoDigitado(edtValor);
    c.franquia = spFranquia->value();
    c.acao = cbAcao->currentData().toString();
    // The band is stored as its caption, since these items carry no data; renaming one in the
    // constructor would leave stored lines unmatched in mostra.
    c.tipoFaixaSomada = cbFaixa->currentText();
    c.faixaIni = spFaixaIni->value();
    c.faixaFim = spFaixaFim->value();
    carrega(dados::gravaCondicaoFatProcesso(core::database(), c));
    // Forgetting the shown condition makes the exceptions load again even when the saved line
    // keeps the same id.
    m_condicaoExcecoes = -1;
    mostraExcecoes();
    return true;
}

void AbaCondicoes::ApagarClick()
{
    const QList<int> linhas = linhasParaApagar(s("Deseja apagar este registro?"));
    if (linhas.isEmpty()) return;
    QList<int> ids;
    // Row numbers only mean something against the m_linhas loaded now, so they become ids before
    // the delete and the reload.
    for (int r : linhas) ids << m_linhas[r].id;
    dados::apagaCondicoesFatProcesso(core::database(), ids);
    carrega(0);
}

void AbaCondicoes::SelecaoUfComarcaClick()
{
    // While editing, the current row may be a new one beyond m_linhas, with no id to open the
    // window for.
    if (editando()) {
        ui::warning(s("Grave as condições de faturamento antes de selecionar UF e Comarca."));
        return;
    }
    const int r = linhaAtual();
    if (m_estado != EstadoLinhas::Navegando || r < 0) return;
    auto* tela = new TfrmContrato_FP_UFComarca(this);
    tela->Abre(m_linhas[r].id);
    // The window is not modal: show returns at once, and closing the window deletes it. Qt::Window
    // keeps it separate although the tab is its parent, and is set before show because changing
    // the flags hides a widget.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->setWindowFlag(Qt::Window);
    tela->show();
}

} // namespace lavrix::contracts
