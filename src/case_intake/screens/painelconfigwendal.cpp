/*
 * Builds the two scrollable sub-pages of the configuration and moves a ConfigWendal row into the
 * controls and back. The helpers that create a line edit, memo or combo also register it under its
 * database column name, and mostra and coleta walk the row's columns and find the controls by that
 * name. A new field therefore needs only its helper call with the right column. Combos show texts
 * but stand for codes, through option lists that carregaListas reads, so carregaListas has to run
 * before mostra. The state combo is outside this scheme and is handled by hand.
 */
#include "case_intake/screens/painelconfigwendal.h"

#include "case_intake/data/configwendaldados.h"
#include "case_intake/rules/configuracaowendal.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {

QString pw(const char* t) { return QString::fromUtf8(t); }

// The order only affects the display, since the state is selected and read back by its text.
const char* const kUfsWendal[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PR",
                                  "PB", "PA", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SE", "SP", "TO"};

// The fourteen entry-type fields of the second sub-page.
const char* const kTiposLancamentoWendal[][3] = {
    {"edtTipoLanFatAluno", "tipo_lan_fat_aluno", "Tipo.Lanc Fatura Aluno"},
    {"edtTipoLanFatHono", "tipo_lan_fat_hono", "Tipo.Lanc Fat. Honorários"},
    {"edtTipoLanFatBolRec", "tipo_lan_fat_bol_rec", "Tipo.Lanc Fat. Boleto (receber)"},
    {"edtTipoLanFatBolPag", "tipo_lan_fat_bol_pag", "Tipo.Lanc Fat. Boleto (pagar)"},
    {"edtTipoLanRepasse", "tipo_lan_repasse", "Tipo.Lanc Repasse"},
    {"edtTipoLanJurosHono", "tipo_lan_juros_hono", "Tip.Lanc.Ref.Honorários"},
    {"edtTipoLanJurosRepasse", "tipo_lan_juros_repasse", "Tip.Lanc.Ref.Repasse"},
    {"edtTipoLanJurosPagar", "tipo_lan_juros_pagar", "Tip.Lanc.Ref.Juros Contas a Pagar"},
    {"edtTipoLanIRRF", "tipo_lan_IRRF", "Tipo.Lanc IRRF"},
    {"edtTipoLanPIS", "tipo_lan_PIS", "Tipo.Lanc PIS"},
    {"edtTipoLanCOFINS", "tipo_lan_COFINS", "Tipo.Lanc COFINS"},
    {"edtTipoLanCSLL", "tipo_lan_CSLL", "Tipo.Lanc CSLL"},
    {"edtTipoLanISS", "tipo_lan_ISS", "Tipo.Lanc ISS"},
    {"edtTipoLanINSS", "tipo_lan_INSS", "Tipo.Lanc INSS"},
};

// The scroll area takes ownership of the page. With the resizable flag the page follows the width
// of the tab, and bars appear only when it no longer fits.
QWidget* rolavel(QWidget* conteudo)
{
    auto* s = new QScrollArea;
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setWidget(conteudo);
    return s;
}

} // namespace

PainelConfigWendal::PainelConfigWendal(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(pw("pgcDados"));
    addTab(rolavel(paginaImportacao()), pw("Informações a ser grav. durante importação"));
    addTab(rolavel(paginaMovimentacoes()), pw("Parâmetros das movimentações e layout do arquivo"));
    // Connected after both pages are built, so the "cpfcnpj" field is already registered when the
    // handler runs. The field is read-only for the user, and a value already there is not
    // overwritten.
    ui::conecta(this, &QTabWidget::currentChanged, this, [this](int) {
        QLineEdit* cpf = m_edits.value(pw("cpfcnpj"));
        if (m_inclusao && cpf->text().isEmpty()) cpf->setText(campoCliente()->text());
    });
}

QToolButton* PainelConfigWendal::botao(const char* nome, const char* texto)
{
    auto* b = new QToolButton;
    b->setObjectName(pw(nome));
    b->setText(pw(texto));
    return b;
}

// Takes two grid cells, the label at coluna and the edit at coluna + 1. The key campo must be the
// column name used by the row, because mostra and coleta match on it. The widgets have no parent
// here; the layout gives them one.
QLineEdit* PainelConfigWendal::linhaEdit(QGridLayout* g, int linha, int coluna, const char* rotulo, const char* nome,
                                         const char* campo)
{
    g->addWidget(new QLabel(pw(rotulo)), linha, coluna);
    auto* e = new QLineEdit;
    e->setObjectName(pw(nome));
    g->addWidget(e, linha, coluna + 1);
    m_edits.insert(pw(campo), e);
    return e;
}

// Only creates and registers the memo. The caller places it in the grid, beside or below the label
// it belongs to.
QPlainTextEdit* PainelConfigWendal::memo(const char* nome, const char* coluna)
{
    auto* m = new QPlainTextEdit;
    m->setObjectName(pw(nome));
    m->setMaximumHeight(48);
    m_memos.insert(pw(coluna), m);
    return m;
}

// Lays out one row: label, combo, an optional "Consultar" button and "Limpar" in columns 0 to 3. A
// null consultar leaves column 2 empty, and operacao is then not read, as for the client status.
void PainelConfigWendal::linhaCombo(QGridLayout* g, int linha, const char* rotulo, const char* nome, const char* coluna,
                                    ListaConfigWendal lista, const char* consultar, const char* operacao, const char* limpar)
{
    g->addWidget(new QLabel(pw(rotulo)), linha, 0);
    auto* cb = new QComboBox;
    cb->setObjectName(pw(nome));
    g->addWidget(cb, linha, 1);
    m_combos.push_back({cb, pw(coluna), nullptr, lista});
    // The click handler keeps the position and not a pointer or reference, because m_combos goes
    // on growing while the pages are built and a reallocation would leave those dangling.
    const size_t indice = m_combos.size() - 1;
    if (consultar) {
        QToolButton* b = botao(consultar, "Consultar");
        g->addWidget(b, linha, 2);
        const QString op = pw(operacao);
        ui::conecta(b, &QToolButton::clicked, this, [this, indice, op] {
            const Combo& c = m_combos[indice];
            const int i = c.combo->currentIndex();
            // The picker receives the code behind the selected text, or an empty string when
            // nothing is selected or the lists haven't been loaded.
            const QString atual = i >= 0 && c.opcoes && i < int(c.opcoes->size()) ? (*c.opcoes)[size_t(i)].codigo : QString();
            const QString codigo = ui_common::escolheCodigo(op, atual);
            // An empty or unchanged code leaves the combo as it was, and for the district also the
            // state.
            if (codigo.isEmpty() || codigo == atual) return;
            selecionaCodigo(c, codigo);
            // Choosing a district also sets the state that its option carries. The index is tested
            // again because a code not found in the list leaves the combo without a selection.
            if (c.lista == ListaConfigWendal::Comarca && c.combo->currentIndex() >= 0)
                Cb_UF->setCurrentText((*c.opcoes)[size_t(c.combo->currentIndex())].uf);
        });
    }
    QToolButton* l = botao(limpar, "Limpar");
    g->addWidget(l, linha, 3);
    ui::conecta(l, &QToolButton::clicked, this, [cb] { cb->setCurrentIndex(-1); });
}

QWidget* PainelConfigWendal::paginaImportacao()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    int r = 0;
    QLineEdit* cliente = linhaEdit(g, r, 0, "Cliente", "edtCliente", "cliente");
    QToolButton* sbCli = botao("SB_LocalizaCliente", "...");
    g->addWidget(sbCli, r, 2);
    lblNomeCliente = new QLabel;
    lblNomeCliente->setObjectName(pw("lblNomeCliente"));
    g->addWidget(lblNomeCliente, r++, 3, 1, 2);
    linhaEdit(g, r, 0, "Contrato", "edtContrato", "contrato");
    QToolButton* sbCon = botao("SB_LocalizaContrato", "...");
    g->addWidget(sbCon, r++, 2);
    linhaEdit(g, r++, 0, "Descrição", "edtDescricao", "descricao");
    using L = ListaConfigWendal;
    linhaCombo(g, r++, "Responsável", "Cb_Responsavel", "responsavel", L::Responsavel, "SB_LocalizaResponsavel", "IniciaAdvAtivo", "SB_LimpaRespo");
    linhaCombo(g, r++, "Advogado sócio", "Cb_Socio", "advogado_socio", L::Socio, "SB_LocalizaSocio", "IniciaSocio", "SB_LimpaSocio");
    linhaCombo(g, r++, "Status do Cliente", "Cb_StatusCliente", "status_cliente", L::StatusCliente, nullptr, nullptr, "SB_LimpaStatus");
    linhaCombo(g, r++, "Unidade", "Cb_Unidade", "unidade", L::Unidade, "SB_LocalizaUnidade", "IniciaUnidade", "SB_LimpaUnidade");
    linhaCombo(g, r++, "Tipo Projeto", "Cb_TipoProjeto", "tipo_projeto", L::TipoProjeto, "SB_LocalizaTipoP", "IniciaTipoP", "SB_LimpaTipoP");
    linhaCombo(g, r++, "Fase", "Cb_Fase", "fase_projeto", L::Fase, "SB_LocalizaFase", "IniciaFase", "SB_LimpaFase");
    linhaCombo(g, r++, "Rito", "Cb_Rito", "rito", L::Rito, "SB_LocalizaRito", "IniciaRito", "SB_LimpaRito");
    linhaCombo(g, r++, "Esfera", "Cb_esfera", "esfera", L::Esfera, "SB_LocalizaEsfera", "IniciaEsfera", "SB_LimpaEsfera");
    // This combo is filled from the fixed list and not registered in m_combos, so carregaListas
    // leaves it alone, and limpa, mostra and coleta each treat it separately.
    g->addWidget(new QLabel(pw("UF:")), r, 0);
    Cb_UF = new QComboBox;
    Cb_UF->setObjectName(pw("Cb_UF"));
    for (const char* uf : kUfsWendal) Cb_UF->addItem(pw(uf));
    g->addWidget(Cb_UF, r, 1);
    QToolButton* limpaUf = botao("SB_LimpaUF", "Limpar");
    g->addWidget(limpaUf, r++, 3);
    ui::conecta(limpaUf, &QToolButton::clicked, this, [this] { Cb_UF->setCurrentIndex(-1); });
    linhaCombo(g, r++, "Comarca", "Cb_Comarca", "comarca", L::Comarca, "SB_LocalizaComarca", "IniciaCapitais", "SB_LimpaComarca");
    linhaCombo(g, r++, "Tribunal \\ Local", "Cb_Tribunal", "tribunal", L::Tribunal, "SB_LocalizaTribunal", "IniciaTribunais", "SB_LimpaTribunal");
    linhaCombo(g, r++, "Instância", "Cb_Instancia", "instancia", L::Instancia, "SB_LocalizaInstancia", "IniciaInstancia", "SB_LimpaInstancia");
    linhaCombo(g, r++, "Objeto", "Cb_Objeto", "objeto", L::Objeto, "SB_LocalizaObjeto", "IniciaObjetos", "SB_LimpaObjeto");
    linhaCombo(g, r++, "Possibilidade de Perda", "Cb_Possibilidade", "possibilidade_perda", L::Possibilidade,
               "SB_LocalizaPossibilidade", "IniciaPossibilidadePerda", "SB_LimpaPossibilidade");
    linhaEdit(g, r++, 0, "Descrição Objeto", "edtDescricaoObjeto", "descricao_objeto");
    g->addWidget(new QLabel(pw("Anotação relatório:")), r, 0);
    g->addWidget(memo("mmAnotacaoRelatorio", "anotacao_relatorio"), r++, 1, 1, 4);
    linhaEdit(g, r++, 0, "Máscara Número Processo:", "edtMascaraNumProcesso", "mascara_num_processo");
    linhaEdit(g, r++, 0, "Máscara Pasta", "edtMascaraPasta", "mascara_pasta");
    g->setColumnStretch(1, 1);
    // r is now one past the last used row, and the stretch on that empty row pushes the fields to
    // the top.
    g->setRowStretch(r, 1);
    cliente->setMaxLength(50);
    ui::conecta(sbCli, &QToolButton::clicked, this, [this] { SB_LocalizaClienteClick(); });
    ui::conecta(sbCon, &QToolButton::clicked, this, [this] { SB_LocalizaContratoClick(); });
    return w;
}

QWidget* PainelConfigWendal::paginaMovimentacoes()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    int r = 0;
    using L = ListaConfigWendal;
    // The three movement combos use the same list kind, so they share one option vector, read
    // once. Each has its own column and its own description memo below it.
    linhaCombo(g, r++, "Movimentação Financeira", "Cb_MovFinanceira", "mov_financeira", L::Movimentacao, "SB_LocalizaMovFin", "IniciaTipoMov", "SB_LimpaMovFin");
    g->addWidget(memo("mmDescricaoMovFinanceira", "descricao_mov_financeira"), r++, 1, 1, 4);
    linhaCombo(g, r++, "Movimentação Processual", "Cb_MovProcessual", "mov_processual", L::Movimentacao, "SB_LocalizaMovProc", "IniciaTipoMov", "SB_LimpaMovProc");
    g->addWidget(memo("mmDescricaoMovProcessual", "descricao_mov_processual"), r++, 1, 1, 4);
    linhaCombo(g, r++, "Movimentação Processo Encerrado", "Cb_MovProcessoEncerrado", "mov_processo_encerrado", L::Movimentacao,
               "SB_LocalizaMovEnc", "IniciaTipoMov", "SB_LimpaMovEnc");
    g->addWidget(memo("mmDescricaoMovEncerrado", "descricao_mov_encerrado"), r++, 1, 1, 4);

    auto* h = new QGridLayout;
    g->addLayout(h, r++, 0, 1, 5);
    int hr = 0;
    linhaEdit(h, hr, 0, "Entidade", "edtEntidade", "entidade");
    linhaEdit(h, hr, 2, "Associado", "edtAssociado", "associado");
    linhaEdit(h, hr, 4, "Unidade de negócio", "edtUnidadeNegocio", "unidade_negocio");
    QToolButton* imp = botao("SB_ImportarConfig", "...");
    imp->setToolTip(pw("Carregar configuração do arquivo remessa. ( Entidade, Associado e Unidade de Negócio )"));
    h->addWidget(imp, hr++, 6);
    linhaEdit(h, hr, 0, "CPF/CNPJ", "edtCPFCNPJ", "cpfcnpj")->setReadOnly(true);
    linhaEdit(h, hr, 2, "Código Identificação Keltra", "edtCodigoKeltra", "codigo_Keltra");
    linhaEdit(h, hr++, 4, "Identificação serviço:", "edtIdentServico", "ident_servico");
    auto* tl = new QGridLayout;
    h->addLayout(tl, hr++, 0, 1, 7);
    int i = 0;
    for (const auto& t : kTiposLancamentoWendal) {
        const int linhaTl = i / 3, colunaTl = (i % 3) * 3;
        QLineEdit* e = linhaEdit(tl, linhaTl, colunaTl, t[2], t[0], t[1]);
        QToolButton* b = botao(t[0], "...");
        // Replaces the name given by botao, which would repeat that of the edit. Dropping the
        // first three letters turns "edtTipoLanISS" into "SB_TipoLanISS", so the names in the
        // table must keep a three-letter prefix.
        b->setObjectName(pw("SB_") + pw(t[0]).mid(3));
        tl->addWidget(b, linhaTl, colunaTl + 2);
        // The picker starts from the current text, and whatever it returns replaces it. The edit
        // pointer is captured by value, since e ends with each turn of the loop.
        ui::conecta(b, &QToolButton::clicked, this, [e] { e->setText(ui_common::Form_entrFin().IniciaLan(e->text())); });
        ++i;
    }
    QLineEdit* setor = linhaEdit(h, hr, 0, "Setor", "edtSetor", "setor");
    QToolButton* sbSetor = botao("SB_LocalizaSetor", "...");
    h->addWidget(sbSetor, hr, 2);
    QLineEdit* conta = linhaEdit(h, hr, 3, "Conta Bancária", "edtContaBancaria", "codigo_conta_bancaria");
    QToolButton* sbConta = botao("SB_LocalizaConta", "...");
    h->addWidget(sbConta, hr++, 5);
    lblAgencia = new QLabel;
    lblAgencia->setObjectName(pw("lblAgencia"));
    lblConta = new QLabel;
    lblConta->setObjectName(pw("lblConta"));
    h->addWidget(lblAgencia, hr, 4);
    h->addWidget(lblConta, hr++, 5);
    auto* fb = new QGridLayout;
    g->addLayout(fb, r++, 0, 1, 5);
    linhaCombo(fb, 0, "Fornecedor \\ Pagto TX Boleto", "Cb_Banco", "banco", L::Fornecedor, "SB_LocalizaBanco", "Iniciafor", "SB_LimpaBanco");
    g->setColumnStretch(1, 1);
    g->setRowStretch(r, 1);
    ui::conecta(imp, &QToolButton::clicked, this, [this] { SB_ImportarConfigClick(); });
    ui::conecta(sbSetor, &QToolButton::clicked, this, [setor] { setor->setText(ui_common::Form_entrFin().IniciaSetAtivos(setor->text())); });
    ui::conecta(sbConta, &QToolButton::clicked, this, [this, conta] {
        conta->setText(ui_common::Form_entrFin().IniciaBan(conta->text()));
        // The branch and account labels don't follow the edit by themselves, so they are read
        // again after the pick.
        mostraConta(core::database());
    });
    return w;
}

// Reads each kind of list once, even if several combos use it, and refills the combos with nothing
// selected. Any earlier selection is lost, so a row has to be shown after this call, not before.
void PainelConfigWendal::carregaListas(db::Database& db)
{
    m_opcoes.clear();
    for (Combo& c : m_combos) {
        const int chave = int(c.lista);
        if (!m_opcoes.contains(chave)) m_opcoes.insert(chave, LeOpcoesConfigWendal(db, c.lista));
    }
    // A second loop is needed because the combos keep pointers into m_opcoes, and inserting into a
    // QHash can move its values. By now every key exists, so the lookup inserts nothing and the
    // addresses hold until the next load.
    for (Combo& c : m_combos) {
        c.opcoes = &m_opcoes[int(c.lista)];
        c.combo->clear();
        for (const OpcaoConfigWendal& o : *c.opcoes) c.combo->addItem(o.exibido);
        c.combo->setCurrentIndex(-1);
    }
}

// Empties the values and the derived labels only. The loaded option lists and the inclusion mode
// stay as they are.
void PainelConfigWendal::limpa()
{
    for (QLineEdit* e : std::as_const(m_edits)) e->clear();
    for (QPlainTextEdit* m : std::as_const(m_memos)) m->clear();
    for (Combo& c : m_combos) c.combo->setCurrentIndex(-1);
    Cb_UF->setCurrentIndex(-1);
    for (QLabel* l : {lblNomeCliente, lblAgencia, lblConta}) l->clear();
}

// Selects the first option with this code. For the district the displayed text is accepted too, so
// a row holding the name instead of the code still finds its entry. Without a match the combo goes
// blank, and coleta then gives an empty string for that column.
void PainelConfigWendal::selecionaCodigo(const Combo& c, const QString& codigo)
{
    int escolhido = -1;
    for (size_t i = 0; i < c.opcoes->size() && escolhido < 0; ++i) {
        const OpcaoConfigWendal& o = (*c.opcoes)[i];
        if (o.codigo == codigo || (c.lista == ListaConfigWendal::Comarca && o.exibido == codigo)) escolhido = int(i);
    }
    c.combo->setCurrentIndex(escolhido);
}

void PainelConfigWendal::mostra(db::Database& db, const ConfigWendal& cfg)
{
    // Each column is offered to the three kinds of control, and a column without a control is
    // skipped without notice. The key lookups return null for an unknown name, which is what the
    // tests rely on.
    paraCadaColunaConfigWendal(cfg, [&](const QString& coluna, const QString& valor) {
        if (QLineEdit* e = m_edits.value(coluna)) e->setText(valor);
        if (QPlainTextEdit* m = m_memos.value(coluna)) m->setPlainText(valor);
        for (const Combo& c : m_combos)
            if (c.coluna == coluna) selecionaCodigo(c, valor);
    });
    // A state not in the list gives index -1, which leaves the combo blank.
    Cb_UF->setCurrentIndex(Cb_UF->findText(cfg.uf));
    // These two read the client and account fields, so they come after the loop that fills them.
    mostraNomeCliente(db);
    mostraConta(db);
}

// The reverse of mostra: here the callback gets the value by reference and writes into cfg. A
// column without a control keeps what a new ConfigWendal holds, not what was last shown.
ConfigWendal PainelConfigWendal::coleta() const
{
    ConfigWendal cfg;
    paraCadaColunaConfigWendal(cfg, [&](const QString& coluna, QString& valor) {
        if (QLineEdit* e = m_edits.value(coluna)) valor = e->text();
        if (QPlainTextEdit* m = m_memos.value(coluna)) valor = m->toPlainText();
        for (const Combo& c : m_combos) {
            if (c.coluna != coluna) continue;
            const int i = c.combo->currentIndex();
            // The index is tested first, so the option pointer isn't touched while a combo is
            // still empty and has no list.
            valor = i >= 0 && i < int(c.opcoes->size()) ? (*c.opcoes)[size_t(i)].codigo : QString();
        }
    });
    cfg.uf = Cb_UF->currentIndex() >= 0 ? Cb_UF->currentText() : QString();
    return cfg;
}

// Skips the database for an empty client and just blanks the label. It runs from mostra and from
// the client picker, so typing a code by hand doesn't change the name at once.
void PainelConfigWendal::mostraNomeCliente(db::Database& db)
{
    const QString cliente = campoCliente()->text();
    lblNomeCliente->setText(cliente.isEmpty() ? QString() : NomeClienteConfigWendal(db, cliente).toUpper());
}

void PainelConfigWendal::mostraConta(db::Database& db)
{
    const ContaConfigWendalBanco c = LeContaBancariaConfigWendal(db, m_edits.value(pw("codigo_conta_bancaria"))->text());
    lblAgencia->setText(c.agencia);
    lblConta->setText(c.conta);
}

void PainelConfigWendal::SB_LocalizaClienteClick()
{
    QLineEdit* cliente = campoCliente();
    const std::optional<QString> escolhido = ui_common::escolheCliente(cliente->text(), false);
    if (escolhido) cliente->setText(*escolhido);
    mostraNomeCliente(core::database());
    // The contract picker takes the client as input, so the contract is emptied whenever this
    // handler runs and has to be chosen after the client.
    m_edits.value(pw("contrato"))->clear();
}

void PainelConfigWendal::SB_LocalizaContratoClick()
{
    QLineEdit* contrato = m_edits.value(pw("contrato"));
    // Searches with the client text as it stands in the field, even if typed and not picked. No
    // result leaves the contract unchanged.
    const std::optional<QString> escolhido = ui_common::escolheContrato(campoCliente()->text(), contrato->text(), true);
    if (escolhido) contrato->setText(*escolhido);
}

void PainelConfigWendal::SB_ImportarConfigClick()
{
    const QString caminho = ui::prompts().openFile(pw("Arquivo remessa"), pw("c:\\"), pw("Todos os arquivos (*)"));
    // An empty path means that no file was chosen, which ends the import without a message.
    if (caminho.isEmpty()) return;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::error(pw("Arquivo não é do tipo remessa."));
        return;
    }
    // Latin-1 turns each byte into exactly one character, so decoding can't fail or shift
    // positions in the text, whatever the file contains.
    const std::optional<IdentificacaoRemessaWendal> id = LeIdentificacaoRemessa(QString::fromLatin1(f.readAll()));
    if (!id) {
        ui::error(pw("Arquivo não é do tipo remessa."));
        return;
    }
    // The fields are written only once the identification was recognised, so a failed import
    // leaves all three as they were.
    m_edits.value(pw("entidade"))->setText(id->entidade);
    m_edits.value(pw("associado"))->setText(id->associado);
    m_edits.value(pw("unidade_negocio"))->setText(id->unidadeNegocio);
}

} // namespace lavrix::case_intake
