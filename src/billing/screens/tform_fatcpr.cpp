/*
 * Turns one receivable, or the rows of a document, into an invoice or receipt on screen, on the
 * printer, in a Word file or as a stored PDF. The caller fills `entrada`; AbreQuery then loads
 * m_linhas, and impressaoDaLinha joins one of those rows with the screen's options into the
 * ImpressaoFatura that the layouts and the Word template print from. Two paths lead there: the
 * first show runs preparaExibicao, while PreviewSilencioso runs the query and PreviewFat without a
 * window. Both set m_preparada, and until then the change handlers run no query, so a caller can
 * set options in advance. The actions read m_linhas, so AbreQuery has to come before them.
 */
#include "billing/screens/tform_fatcpr.h"

#include "core/audit/audit.h"
#include "core/routines/clienteexterior.h"
#include "billing/data/consultafatura.h"
#include "billing/reports/empresafatura.h"
#include "billing/rules/ajusteimpressaofatura.h"
#include "billing/rules/calculofatura.h"
#include "billing/rules/valoreswordfatura.h"
#include "billing/screens/faturaword.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/money/retencoes.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "platform/report/render.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::billing {

namespace {

using ::lavrix::text::s;

// The parent owns the returned widget through Qt's object tree, as in the two helpers below, so
// nothing here deletes it.
QCheckBox* caixaFatura(QWidget* pai, const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QLineEdit* textoFatura(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QPushButton* botaoFatura(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

// The controls must exist before the bank list, the texts and the screen rules are applied to
// them. With WA_DeleteOnClose, closing also frees the object, so it has to live on the heap and
// its pointer is dead after close().
TForm_FatCpr::TForm_FatCpr(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Form_FatCpr"));
    setWindowTitle(s("Faturas"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_perfil = core::datamGer().instalacao();
    m_prestadora = shell::perfilAtual().Tipo != 0;
    montaControles();
    m_bancos = LeBancosFatura(core::database());
    // Items are added in the order of m_bancos, after the blank item from montaControles, so combo
    // index n stands for m_bancos[n - 1]. Sorting either list alone would print the wrong bank.
    for (const BancoFatura& b : m_bancos)
        m_banco->addItem(QStringList{b.descricao, b.agencia, b.conta}.join(s(" - ")), b.codigo);
    // This default reaches print in the silent path; preparaExibicao clears the field at its end,
    // so a shown screen starts with it blank.
    m_formaAviso->setText(FormaAvisoPadrao);
    aplicaTextos(TextosDaFatura(m_prestadora, m_perfil, false));
    if (TemAjusteImpressaoFatura(m_perfil, DiferencaImpressaoFatura::Zeph)) m_contaIdent->setChecked(true);
    ui_common::AplicaRegrasTela(this);
    // Set by hand because montaControles picks the initial item before it connects selecaoMudou,
    // so the handler has not run yet.
    m_umaObs->setEnabled(selecao() == SelecaoFatura::Documento);
}

// Signals are connected after the controls are filled, so the initial values trigger no handler.
// The states those handlers would have set are therefore set directly here or in the constructor.
void TForm_FatCpr::montaControles()
{
    auto* raiz = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    raiz->addLayout(grade);
    int linha = 0;
    // Each call takes one grid row: the label goes in column 0 and the field spans columns 1 to 3.
    // `linha` is captured by reference and grows in the second addWidget, so both land on the same
    // row.
    const auto rotulo = [&](const QString& texto, QWidget* campo) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(campo);
        grade->addWidget(l, linha, 0);
        grade->addWidget(campo, linha++, 1, 1, 3);
        return l;
    };

    m_pagamento = new QComboBox(this);
    m_pagamento->setObjectName(s("cbPagamento"));
    // The position of an item is its FormaPagamento value, because impressaoDaLinha casts the
    // current index. Reordering the texts changes the payment form that is printed.
    m_pagamento->addItems({s("Dep. Conta"), s("Boleta"), s("Carteira"), s("Boleta/Cheque")});
    rotulo(s("Pagamento :"), m_pagamento);

    m_banco = new QComboBox(this);
    m_banco->setObjectName(s("cbBanco"));
    m_banco->setToolTip(s("Selecione o banco para Cobrança"));
    // The blank item means that no bank was chosen; impressaoDaLinha then falls back on the
    // receivable's own bank.
    m_banco->addItem(QString());
    rotulo(s("Banco/Caixa"), m_banco);
    m_formaAviso = textoFatura(this, "edtFormaAviso");
    rotulo(s("Forma de Aviso"), m_formaAviso);
    m_titulo = textoFatura(this, "edtTituloDocumento");
    rotulo(s("Título do Documento"), m_titulo);
    m_referente = textoFatura(this, "edtReferente");
    rotulo(s("Fatura referante a:"), m_referente);
    m_descricao = textoFatura(this, "edtDescricaoCabecalho");
    rotulo(s("Descrição do cabeçalho"), m_descricao);
    m_tituloRecibo = textoFatura(this, "edtTituloRecibo");
    rotulo(s("Título do Recibo"), m_tituloRecibo);

    auto* caixas = new QGridLayout;
    m_despesas = caixaFatura(this, "chkDespesas", s("Fatura de Despesas"));
    m_ingles = caixaFatura(this, "chkIngles", s("Fatura em inglês"));
    m_exibirImpostos = caixaFatura(this, "chkExibirImpostos", s("Exibir impostos"));
    m_exibirImpostos->setEnabled(false);
    m_frenteVerso = caixaFatura(this, "chkFrenteVerso", s("Frente/Verso?"));
    m_frenteVerso->setToolTip(s("Se a impressora disponibilizar esta opção, permite que o relatório seja impresso "
                                "utilizando a frente e o verso da folha"));
    m_semRetencao = caixaFatura(this, "chkSemRetencao", s("Não usar Retenção de impostos"));
    m_contaIdent = caixaFatura(this, "chkContaIdentificadora", s("Exibir Conta Identificadora"));
    m_issqn = caixaFatura(this, "chkISSQN", s("Exibir informações sobre ISSQN"));
    m_reciboSimples = caixaFatura(this, "chkReciboSimples", s("Recibo Simples"));
    m_word = caixaFatura(this, "chkModeloWord", s("Modelo da Fatura pelo Word"));
    m_wordPadrao = caixaFatura(this, "chkWordPadrao", s("Utiliza fatura Word padão"));
    m_wordPadrao->setVisible(false);
    int i = 0;
    for (QCheckBox* c : {m_despesas, m_ingles, m_exibirImpostos, m_frenteVerso, m_semRetencao, m_contaIdent, m_issqn,
                         m_reciboSimples, m_word, m_wordPadrao}) {
        // Fills two columns from left to right: the sixth box, i = 5, goes to row 2, column 1.
        caixas->addWidget(c, i / 2, i % 2);
        ++i;
    }
    raiz->addLayout(caixas);

    auto* modelo = new QHBoxLayout;
    m_rotuloModelo = new QLabel(s("Modelos de Relatórios"), this);
    m_modelo = textoFatura(this, "edtModelo");
    m_arquivo = botaoFatura(this, "btnArquivo", s("..."));
    modelo->addWidget(m_rotuloModelo);
    modelo->addWidget(m_modelo, 1);
    modelo->addWidget(m_arquivo);
    raiz->addLayout(modelo);

    auto* faturas = new QHBoxLayout;
    m_rotuloFaturas = new QLabel(s("Faturas a imprimir:"), this);
    m_faturas = new QComboBox(this);
    m_faturas->setObjectName(s("cbFaturasImprimir"));
    // The order follows SelecaoFatura, since selecao() casts the index and setFaturasAImprimir
    // writes it back.
    m_faturas->addItems({s("Somente a conta selecionada"), s("Agrupar baseado no documento"), s("Todas as contas exibidas")});
    m_faturas->setCurrentIndex(1);
    m_umaObs = caixaFatura(this, "chkUmaObservacao", s("Somente uma Observação"));
    m_umaObs->setChecked(true);
    faturas->addWidget(m_rotuloFaturas);
    faturas->addWidget(m_faturas, 1);
    faturas->addWidget(m_umaObs);
    raiz->addLayout(faturas);

    m_observacao = new QPlainTextEdit(this);
    m_observacao->setObjectName(s("memoObservacao"));
    raiz->addWidget(m_observacao, 1);

    auto* botoes = new QHBoxLayout;
    auto* previewFat = botaoFatura(this, "btnPreviewFat", s("Preview Fat."));
    auto* imprimeFat = botaoFatura(this, "btnImprimeFat", s("Imprime Fat."));
    auto* previewRec = botaoFatura(this, "btnPreviewRec", s("Preview Rec."));
    auto* imprimeRec = botaoFatura(this, "btnImprimeRec", s("Imprime Rec."));
    auto* sair = botaoFatura(this, "btnSair", s("Sair"));
    for (QPushButton* b : {previewFat, imprimeFat, previewRec, imprimeRec, sair}) botoes->addWidget(b);
    raiz->addLayout(botoes);

    ui::conecta(previewFat, &QPushButton::clicked, this, [this] { PreviewFat(); });
    ui::conecta(imprimeFat, &QPushButton::clicked, this, [this] { ImprimeFat(); });
    ui::conecta(previewRec, &QPushButton::clicked, this, [this] { PreviewRec(); });
    ui::conecta(imprimeRec, &QPushButton::clicked, this, [this] { ImprimeRec(); });
    ui::conecta(sair, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(m_arquivo, &QPushButton::clicked, this, [this] { escolheModelo(); });
    ui::conecta(m_ingles, &QCheckBox::toggled, this, [this](bool on) { m_exibirImpostos->setEnabled(on); });
    ui::conecta(m_despesas, &QCheckBox::toggled, this, [this](bool on) { despesasMudou(on); });
    ui::conecta(m_wordPadrao, &QCheckBox::toggled, this, [this](bool on) { wordPadraoMudou(on); });
    // The query depends on Word mode through descricaoTipoLancamento, so a toggle reads the rows
    // again. Before m_preparada is set, the toggle just enables or disables the template controls.
    ui::conecta(m_word, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_rotuloModelo, m_modelo, m_arquivo}) w->setEnabled(on);
        if (m_preparada) AbreQuery();
    });
    ui::conecta(m_faturas, &QComboBox::currentIndexChanged, this, [this](int) { selecaoMudou(); });
    // The Word box starts unticked and setting nothing raises no signal, so the template controls
    // are disabled here to match it.
    for (QWidget* w : std::initializer_list<QWidget*>{m_rotuloModelo, m_modelo, m_arquivo}) w->setEnabled(false);
}

// Replaces whatever the user has typed in these four fields.
void TForm_FatCpr::aplicaTextos(const TextosFatura& t)
{
    m_titulo->setText(t.tituloDocumento);
    m_referente->setText(t.referente);
    m_descricao->setText(t.descricaoCabecalho);
    m_tituloRecibo->setText(t.tituloRecibo);
}

// Ticking and unticking both rewrite the four texts. The installation's wording comes from the
// constructor alone and does not return when the box is cleared.
void TForm_FatCpr::despesasMudou(bool ligado)
{
    // Cleared: the firm's plain texts, without the installation's wording.
    aplicaTextos(TextosDaFatura(m_prestadora, QString(), ligado));
}

// One parameter name is read twice: as a logical value it switches the standard template on, as
// text it gives the template's path. Empty means there is no standard template, whether it is
// switched off or has no path, and callers test just for that.
QString TForm_FatCpr::modeloWordPadrao() const
{
    core::TDatam_Ger& dm = core::datamGer();
    if (!dm.LeParametroLogico(s("FaturaWordPadrao"))) return {};
    return dm.LeParametroTexto(s("FaturaWordPadrao"));
}

// Turning it on forces Word mode with the standard path and locks both. Turning it off unlocks
// them but keeps Word mode and the path as they are.
void TForm_FatCpr::wordPadraoMudou(bool ligado)
{
    if (ligado && !modeloWordPadrao().isEmpty()) {
        m_word->setChecked(true);
        m_modelo->setText(modeloWordPadrao());
    }
    m_word->setEnabled(!ligado);
    m_modelo->setReadOnly(ligado);
    // Has to follow setChecked above, whose toggle handler enables this button; in the other order
    // the file choice would stay open while the standard template is locked.
    m_arquivo->setEnabled(!ligado && m_word->isChecked());
}

// The single-observation option counts just when grouping by document. The query carries the
// chosen item, so the rows are read again once the screen is prepared.
void TForm_FatCpr::selecaoMudou()
{
    m_umaObs->setEnabled(selecao() == SelecaoFatura::Documento);
    if (m_preparada) AbreQuery();
}

void TForm_FatCpr::escolheModelo()
{
    const QString arquivo = ui::prompts().openFile(s("Arquivo de transferencia"), QDir::homePath(),
                                                   s("Documentos do Word (*.docx);;Modelos do Word (*.dotx)"));
    // An empty name, as from a cancelled dialog, keeps the template already entered.
    if (!arquivo.isEmpty()) m_modelo->setText(arquivo);
}

// Takes the chosen item from the screen and the keys from `entrada`. AbreQuery adds the remaining
// fields to its own copy, while PreviewFat passes the plain request to ObservacoesFatura.
PedidoConsultaFatura TForm_FatCpr::pedidoConsulta() const
{
    PedidoConsultaFatura p;
    p.selecao = selecao();
    p.idCpr = entrada.IdCPR;
    p.tipodoc = entrada.TipoDocFat;
    p.numdoc = entrada.NumDocFat;
    p.cliente = entrada.ClienteFat;
    p.todas = entrada.FiltroTodas;
    return p;
}

SelecaoFatura TForm_FatCpr::selecao() const { return SelecaoFatura(m_faturas->currentIndex()); }

void TForm_FatCpr::setCaminhoModelo(const QString& caminho) { m_modelo->setText(caminho); }
void TForm_FatCpr::setModoWord(bool ligado) { m_word->setChecked(ligado); }
void TForm_FatCpr::setFaturasAImprimir(SelecaoFatura sel) { m_faturas->setCurrentIndex(int(sel)); }

// Fills `entrada` and touches no control, so it has to run before the first show or
// PreviewSilencioso, which copy the values to the screen. The observation goes to two places:
// ObsCPR feeds the Word values, TextoObs the memo of a shown screen.
void TForm_FatCpr::preencheFatura(const ui_common::DadosFaturaCpr& d)
{
    entrada.IdCPR = d.idCpr;
    entrada.ObsCPR = d.obs;
    entrada.TextoObs = d.obs;
    entrada.TipoDocFat = d.tipoDoc;
    entrada.NumDocFat = d.numDoc;
    entrada.ClienteFat = d.cliente;
    entrada.FaturaIngles = d.ingles;
    entrada.DtVencimento = d.vencimento;
    entrada.DtDigitacao = d.digitacao;
    entrada.ModoLista = d.doCpr;
    entrada.FiltroTodas = {d.numDocTodas, d.clienteTodas, d.centroTodas, d.exibidas};
}

// Works through the ordinary setters, which run no query before the screen is prepared. The
// template and Word mode last if PreviewSilencioso follows; showing the screen would replace or
// clear them in preparaExibicao.
void TForm_FatCpr::preparaCarta(const QString& modelo)
{
    setFaturasAImprimir(SelecaoFatura::Selecionada);
    setCaminhoModelo(modelo);
    setModoWord(true);
}

// Qt sends a show event again whenever a hidden dialog reappears. The m_preparada test keeps a
// later one from resetting the user's choices.
void TForm_FatCpr::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_preparada) preparaExibicao();
}

// m_preparada is set first, so a change of Word mode below may already run AbreQuery. The call
// near the end is still needed, because setChecked emits nothing when the state does not change.
void TForm_FatCpr::preparaExibicao()
{
    m_preparada = true;
    m_issqn->setChecked(false);
    m_ingles->setChecked(entrada.FaturaIngles);
    m_exibirImpostos->setEnabled(entrada.FaturaIngles);
    // Outside list mode the choice is hidden but still in force: selecao() keeps reading the
    // combo's index.
    m_rotuloFaturas->setVisible(entrada.ModoLista);
    m_faturas->setVisible(entrada.ModoLista);
    m_umaObs->setVisible(entrada.ModoLista);
    if (!TemAjusteImpressaoFatura(m_perfil, DiferencaImpressaoFatura::ObservacaoAoImprimir)) m_observacao->setPlainText(entrada.TextoObs);
    const QString padrao = modeloWordPadrao();
    if (!padrao.isEmpty()) {
        m_wordPadrao->setVisible(true);
        m_wordPadrao->setChecked(true);
        // Called directly because setChecked(true) emits no signal if the box was already ticked.
        // A second run sets the same values again, so the repetition does no harm.
        wordPadraoMudou(true);
    } else {
        m_wordPadrao->setVisible(false);
        m_wordPadrao->setChecked(false);
        m_word->setChecked(false);
        m_word->setEnabled(true);
        m_modelo->clear();
        m_modelo->setReadOnly(false);
    }
    AbreQuery();
    m_formaAviso->clear();
}

// Reloads m_linhas and works out the default bank again. m_linhaFatura is left alone, so it may
// point past a shorter list; ImprimeFat bounds it before use.
void TForm_FatCpr::AbreQuery()
{
    db::Database& db = core::database();
    PedidoConsultaFatura p = pedidoConsulta();
    p.descricaoTipoLancamento = m_word->isChecked() && !TemAjusteImpressaoFatura(m_perfil, DiferencaImpressaoFatura::SemCarta);
    p.umaLinhaPorConta = TemAjusteImpressaoFatura(m_perfil, DiferencaImpressaoFatura::LayoutOrvane);
    p.clienteExterior = core::ClienteExterior(db, entrada.ClienteFat);
    m_linhas = LeLinhasFatura(db, billing::AbreQuery(p));
    // Starts at the first bank, or -1 with none, then moves to the bank whose code is the first
    // row's `portador`. With banks A, B, C and portador C the result is 2; with an unknown code it
    // stays 0, and among equal codes the last one wins.
    m_bancoAtual = m_bancos.empty() ? -1 : 0;
    if (!m_linhas.empty() && !m_linhas.front().portador.isEmpty())
        for (int i = 0; i < int(m_bancos.size()); ++i)
            if (m_bancos[i].codigo == m_linhas.front().portador) m_bancoAtual = i;
}

// An empty text from VerificaGrupoFatura means the rows may print. It judges the current m_linhas,
// so the query must have run for the chosen item.
bool TForm_FatCpr::grupo()
{
    const QString mensagem = VerificaGrupoFatura(selecao(), int(m_linhas.size()));
    if (mensagem.isEmpty()) return true;
    ui::information(mensagem);
    return false;
}

// Reads the controls, the rates and the client's data afresh on each call, so a changed option
// counts in the next print. The observation comes from the memo, which PreviewFat therefore fills
// before calling. A row outside m_linhas makes at() throw std::out_of_range.
ImpressaoFatura TForm_FatCpr::impressaoDaLinha(int linha)
{
    db::Database& db = core::database();
    core::TDatam_Ger& dm = core::datamGer();
    ImpressaoFatura f;
    f.perfil = m_perfil;
    f.linha = m_linhas.at(linha);
    const bool orvane = TemAjusteImpressaoFatura(m_perfil, DiferencaImpressaoFatura::LayoutOrvane);

    OpcoesCalculoFatura o;
    o.ingles = m_ingles->isChecked();
    o.exibirImpostos = m_exibirImpostos->isChecked();
    o.semRetencao = m_semRetencao->isChecked();
    o.aliquotasSistema.iss = dm.sistemaMoeda(s("A_ISS"));
    o.aliquotasSistema.irrf = dm.sistemaMoeda(s("A_IR"));
    o.aliquotasSistema.csll = dm.sistemaMoeda(s("A_CSLL"));
    o.aliquotasSistema.cofins = dm.sistemaMoeda(s("A_COFINS"));
    o.aliquotasSistema.pis = dm.sistemaMoeda(s("A_PIS"));
    if (orvane) o.calcObservacao = ObservacaoDaConta(db, entrada.IdCPR);
    f.campos = CalculaCamposFatura(f.linha, o);

    f.pagamento = FormaPagamento(m_pagamento->currentIndex());
    f.despesas = m_despesas->isChecked();
    f.ingles = o.ingles;
    f.exibirImpostos = o.exibirImpostos;
    f.semRetencao = o.semRetencao;
    f.contaIdentificadora = m_contaIdent->isChecked();
    f.issqn = m_issqn->isChecked();
    f.reciboSimples = m_reciboSimples->isChecked();
    f.frenteVerso = m_frenteVerso->isChecked();
    // Cash means due on the day of entry, compared without the time: entered at 09:00 and due at
    // 18:00 of the same day counts. The isValid test is needed because two missing dates would
    // compare equal.
    f.aVista = entrada.DtVencimento.isValid() && entrada.DtVencimento.date() == entrada.DtDigitacao.date();
    // Initialised by position, so this order must match the member order of TextosFatura.
    f.textos = {m_titulo->text(), m_referente->text(), m_descricao->text(), m_tituloRecibo->text()};
    f.formaAviso = m_formaAviso->text();
    f.observacao = m_observacao->toPlainText();
    f.obsCliente = ObservacaoClienteFatura(db, f.linha.cliente);

    // The chosen bank, else the receivable's own; the list's current row
    // follows the choice.
    const int escolhido = m_banco->currentIndex() - 1;
    // Item 0 is the blank, so index 0 gives -1, no choice, and index 2 gives m_bancos[1]. With no
    // choice and no banks, bancoAtual keeps its initial value.
    const int atual = escolhido >= 0 ? escolhido : m_bancoAtual;
    if (atual >= 0) f.bancoAtual = m_bancos.at(atual);
    // The deposit bank is stricter than bancoAtual: without a choice it is set if a bank matches
    // this row's own `portador`, with no fallback to the first bank. An empty portador thus leaves
    // it at its initial value.
    if (escolhido >= 0) {
        f.bancoDeposito = m_bancos.at(escolhido);
    } else {
        for (const BancoFatura& b : m_bancos)
            if (!f.linha.portador.isEmpty() && b.codigo == f.linha.portador) f.bancoDeposito = b;
    }

    // The retention lines are always those of the invoice's own client.
    const LinhaFaturaCpr& l = f.linha;
    core::ValoresRetencao valores;
    valores.irrf = l.irrf;
    valores.csll = l.csll;
    valores.pis = l.pis;
    valores.cofins = l.cofins;
    valores.iss = l.iss;
    valores.inss = l.inss;
    // Portuguese layouts write the rates with a decimal comma.
    const core::TextoAliquota forma = f.ingles ? core::TextoAliquota::Impresso : core::TextoAliquota::Brasileiro;
    f.retencoes = orvane ? core::Poe_dados_retencoesRBuilder(l.cliente, valores, l.unidade, forma)
                         : core::Poe_dados_retencoes(l.cliente, valores, l.unidade, s("R$"), forma);
    // The database server's clock, so that the printed time does not depend on the workstation.
    f.impressoEm = core::DataServidor(db);
    if (orvane) {
        f.dataDocumento = DataDocumentoFatura(db, entrada.NumDocFat, entrada.ClienteFat);
        // Without a valid date for the document, the workstation's current time stands in.
        if (!f.dataDocumento.isValid()) f.dataDocumento = QDateTime::currentDateTime();
    }
    f.empresa = LeEmpresaFatura(l.unidade);
    return f;
}

// The installation's own layout is tested first, so there the English box does not choose the
// report, though it still goes along inside `f`.
std::unique_ptr<DocumentoFatura> TForm_FatCpr::layoutFatura(int linha)
{
    const ImpressaoFatura f = impressaoDaLinha(linha);
    if (TemAjusteImpressaoFatura(m_perfil, DiferencaImpressaoFatura::LayoutOrvane)) return repOrvane(f);
    return f.ingles ? QuickRep4(f) : QuickRep1(f);
}

// Needs at least one row: an empty m_linhas would ask for row -1 and throw, so both receipt
// actions check first.
std::unique_ptr<DocumentoFatura> TForm_FatCpr::layoutRecibo()
{
    // The receipt prints the query's last row.
    const ImpressaoFatura f = impressaoDaLinha(int(m_linhas.size()) - 1);
    return f.despesas ? QuickRep3(f) : QuickRep2(f);
}

void TForm_FatCpr::Imprime(int linha)
{
    const ImpressaoFatura f = impressaoDaLinha(linha);
    ContextoWordFatura c;
    c.hoje = core::DataServidor(core::database()).date();
    c.descricaoCapa = entrada.DescricaoCapa;
    c.obsCpr = entrada.ObsCPR;
    db::Database& db = core::database();
    c.obsConta = ObservacaoContaFatura(db, entrada.TipoDocFat, entrada.NumDocFat, entrada.ClienteFat);
    if (!f.linha.prConta.isEmpty()) c.contaIdent = DescricaoContaCliente(db, f.linha.cliente, f.linha.prConta);
    PedidoFaturaWord p;
    p.modelo = m_modelo->text().trimmed();
    // Three conditions must hold together: a standard template exists, its box is ticked and the
    // installation stores invoices in the GED.
    p.padrao = !modeloWordPadrao().isEmpty() && m_wordPadrao->isChecked() &&
               core::datamGer().LeParametroLogico(s("GravarFaturaNoGed"));
    p.idCpr = entrada.IdCPR;
    p.numdoc = f.linha.numdoc;
    p.valores = ValoresWordFatura(f, c);
    GeraFaturaWord(p);
}

// Handles the rows one by one and remembers the current one in m_linhaFatura for ImprimeFat. Word
// mode comes first and skips the rest of the pass, so GravaNoGED has effect just for the report
// layouts.
void TForm_FatCpr::PreviewFat()
{
    if (!grupo()) return;
    db::Database& db = core::database();
    const PedidoConsultaFatura p = pedidoConsulta();
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        // Must come before the layout or Word step, which read the observation back from this
        // memo. Text typed there is replaced.
        m_observacao->setPlainText(ObservacoesFatura(db, p, m_umaObs->isChecked()));
        m_linhaFatura = i;
        if (m_word->isChecked()) {
            // Without a template the whole run ends at the first row, before any file is made.
            if (m_modelo->text().trimmed().isEmpty()) {
                ui::information(s("O modelo de relatório deve ser escolhido."));
                m_modelo->setFocus();
                return;
            }
            Imprime(i);
            continue;
        }
        auto layout = layoutFatura(i);
        if (entrada.GravaNoGED) {
            // An origin that is gone or is no widget gives null, and this screen then serves as
            // the parent. The audit entry is written if the PDF was stored and an audit name was
            // given.
            auto* origem = qobject_cast<QWidget*>(entrada.FormOrigem.data());
            if (ui_common::GravaPDFGED(origem ? origem : this, *layout, s("Fatura_") + entrada.NumDocFat, s("CPR"),
                                       entrada.ChaveGED, s("Fatura ") + entrada.NumDocFat) &&
                !entrada.AuditoriaGED.isEmpty())
                core::GravaSeg(entrada.AuditoriaGED, s("SalvaGED"), entrada.NumDocFat, {}, entrada.ChaveGED);
        } else {
            ui_common::ExibeRelatorio(*layout, s("FATURA"));
        }
    }
}

// m_linhaFatura is bounded to the current list: -1, before any preview, gives row 0, and a stale 4
// with three rows gives row 2. The empty case must leave first, because the upper bound would be
// -1; grupo() is called there for its message. The memo prints as it stands, without being
// refilled.
void TForm_FatCpr::ImprimeFat()
{
    if (m_linhas.empty()) {
        grupo();
        return;
    }
    // Before any invoice action the first row prints.
    auto layout = layoutFatura(qBound(0, m_linhaFatura, int(m_linhas.size()) - 1));
    report::printDocument(layout->prepare(), QString());
}

// The empty list must be caught here, as layoutRecibo takes the row at size - 1.
void TForm_FatCpr::PreviewRec()
{
    if (m_linhas.empty()) {
        grupo();
        return;
    }
    auto layout = layoutRecibo();
    ui_common::ExibeRelatorio(*layout, s("RECIBO"));
}

void TForm_FatCpr::ImprimeRec()
{
    if (m_linhas.empty()) {
        grupo();
        return;
    }
    auto layout = layoutRecibo();
    report::printDocument(layout->prepare(), QString());
}

// The query has to run here, since m_linhas is empty until then. The screen closes even if
// PreviewFat stops early on the grouping check or a missing template.
void TForm_FatCpr::PreviewSilencioso()
{
    // Not shown: the caller's template, Word mode and item stay as it set them.
    m_preparada = true;
    m_ingles->setChecked(entrada.FaturaIngles);
    AbreQuery();
    PreviewFat();
    // Qt defers the deletion set by WA_DeleteOnClose to the event loop, so the call returns
    // normally, but the caller must not use the pointer afterwards.
    close();
}

} // namespace lavrix::billing
