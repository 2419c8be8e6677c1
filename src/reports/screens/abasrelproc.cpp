/*
 * Builds the six filter tabs of the case-folder report inside a given tab widget and turns what
 * the user enters there into a FiltroRelProc. The constructor creates the controls row by row
 * through a small grid helper and connects the pickers and clear buttons; carregaListas then fills
 * the lookup lists from the database, and preenche copies the current state of the controls into
 * the filter. Lookup combos share one convention: row 0 is blank and the other rows carry their
 * code as item data, which loading, clearing and reading all rely on. Radio groups share another,
 * finding their buttons by object name. An event filter supplies a default date use and, once
 * switched on, narrows the lawyer lists while they are open.
 */
#include "reports/screens/abasrelproc.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "reports/data/listasrelatorio.h"
#include "reports/data/selecaorelproc.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::reports {

namespace {

// Texts with accents are UTF-8 in the source, so they must pass through here. Object names are
// plain ASCII and use fromLatin1 instead.
QString ta(const char* t) { return QString::fromUtf8(t); }

// A tab laid out as rows of caption and control(s).
struct GradeAbaRelProc {
    // The page belongs to the tab widget and the grid to the page, so this helper can go out of
    // scope at the end of each tab's block without taking them along.
    QWidget* aba;
    QGridLayout* grade;
    // The next free grid row. rotulo places its label here without advancing, so the control that
    // follows lands on the same row; whoever places the control must increment it.
    int linha = 0;
    GradeAbaRelProc(QTabWidget* abas, const char* nome, const char* legenda)
    {
        aba = new QWidget(abas);
        aba->setObjectName(QString::fromLatin1(nome));
        grade = new QGridLayout(aba);
        // Column 0 holds the captions at their natural width; column 1 takes all the spare width
        // for the controls.
        grade->setColumnStretch(1, 1);
        abas->addTab(aba, ta(legenda));
    }
    QLabel* rotulo(const char* nome, const char* legenda)
    {
        auto* l = new QLabel(ta(legenda), aba);
        l->setObjectName(QString::fromLatin1(nome));
        grade->addWidget(l, linha, 0);
        return l;
    }
    // Caption, control and optional buttons on one row.
    template <class W>
    W* campo(const char* nomeRotulo, const char* legenda, W* w, std::initializer_list<QWidget*> botoes = {})
    {
        // The label goes in first because linha is only advanced when the control's row is added,
        // at the end.
        QLabel* l = rotulo(nomeRotulo, legenda);
        l->setBuddy(w);
        auto* linhaW = new QWidget(aba);
        auto* h = new QHBoxLayout(linhaW);
        h->setContentsMargins(0, 0, 0, 0);
        // A control given a maximum width beforehand keeps it, and the spacer added after the
        // buttons takes the rest of the row. A date field limited to 90 pixels therefore stays
        // next to its buttons; an unlimited control gets stretch 1 and fills the row. The limit
        // has to be set before this call.
        const bool estreito = w->maximumWidth() < QWIDGETSIZE_MAX;
        // Adding the control to this layout moves it from the page to the row widget. Lookups by
        // name from the page still find it, since findChild searches the whole subtree.
        h->addWidget(w, estreito ? 0 : 1);
        for (QWidget* b : botoes) h->addWidget(b);
        if (estreito) h->addStretch(1);
        grade->addWidget(linhaW, linha++, 1);
        return w;
    }
    // Spans both columns, for controls that carry their own caption, such as check boxes and group
    // boxes.
    void sozinho(QWidget* w) { grade->addWidget(w, linha++, 0, 1, 2); }
    // Call it last: it gives the stretch to the first unused row, which pushes the filled rows to
    // the top of the page.
    void fim() { grade->setRowStretch(linha, 1); }
};

QLineEdit* edicaoRelProc(QWidget* pai, const char* nome, const QString& inicial = {})
{
    auto* e = new QLineEdit(inicial, pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}
QLineEdit* dataRelProcEdit(QWidget* pai, const char* nome)
{
    QLineEdit* e = edicaoRelProc(pai, nome);
    // With this mask an untouched field does not read as an empty string but as its two
    // separators, so callers test the parsed date and not the text.
    e->setInputMask(ta("99/99/9999;_"));
    e->setMaximumWidth(90);
    return e;
}
// Creates the combo with its blank row already in place. encheRelProc keeps that row and
// limpaComRelProc selects it, so it must stay at index 0.
QComboBox* listaRelProcCombo(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setProperty("tipoFiltro", ta("TDBLookupComboBox"));
    c->addItem(QString(), QString());
    return c;
}
// For fixed choices read by their text, not by a code. No blank row is added: a list that needs
// one passes an empty string as an item, and the combo starts on its first item.
QComboBox* opcoesRelProcCombo(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    return c;
}
QToolButton* botaoRelProc(QWidget* pai, const char* nome, const char* texto, const char* dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(ta(texto));
    b->setToolTip(ta(dica));
    return b;
}
QCheckBox* marcaRelProc(QWidget* pai, const char* nome, const char* legenda, bool marcada = false)
{
    auto* c = new QCheckBox(ta(legenda), pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcada);
    return c;
}
// Each button is named after the group plus its index, for example dataUse_3. AbasRelProc::opcao
// rebuilds that name, so the indices must run from 0 without gaps and the group must keep its
// object name.
QWidget* gruposRelProc(QWidget* pai, const char* nome, const char* legenda, const QStringList& itens, int inicial,
                       int colunas = 1)
{
    auto* g = new QGroupBox(ta(legenda), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setProperty("tipoFiltro", ta("TRadioGroup"));
    auto* v = new QGridLayout(g);
    auto* grupo = new QButtonGroup(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        r->setObjectName(QString::fromLatin1(nome) + ta("_") + QString::number(i));
        grupo->addButton(r, i);
        // Fills row by row: with 4 columns, item 5 goes to row 1, column 1.
        v->addWidget(r, i / colunas, i % colunas);
        if (i == inicial) r->setChecked(true);
    }
    return g;
}
// Gives an empty string both for the blank row and for a combo with no current item.
QString codigoRelProc(const QComboBox* c) { return c->currentData().toString(); }
// Reads a numeric code and gives nullopt for the blank row, so "nothing chosen" stays distinct
// from a real code 0.
std::optional<int> inteiroRelProc(const QComboBox* c)
{
    bool ok = false;
    const int v = c->currentData().toInt(&ok);
    if (!ok || c->currentData().toString().isEmpty()) return std::nullopt;
    return v;
}
// Replaces all rows but the blank one and keeps the user's choice where it can, so lists can be
// reloaded while the screen is in use.
void encheRelProc(QComboBox* c, const QList<ItemLista>& itens)
{
    // Must be read before the rows are removed, as removing the current row changes the selection.
    const QString atual = codigoRelProc(c);
    while (c->count() > 1) c->removeItem(1);
    // An item without a description shows its code, so no row appears empty apart from the blank
    // one.
    for (const ItemLista& i : itens) c->addItem(i.descricao.isEmpty() ? i.codigo : i.descricao, i.codigo);
    // findData gives -1 when the former code is no longer in the list; qMax turns that into row 0,
    // the blank row.
    c->setCurrentIndex(qMax(0, c->findData(atual)));
}
void limpaComRelProc(QObject* dono, QToolButton* b, QComboBox* c)
{
    ui::conecta(b, &QToolButton::clicked, dono, [c] { c->setCurrentIndex(0); });
}

} // namespace

// Accepts only a complete, existing date with two-digit day and month: "05/03/2024" is 5 March
// 2024, while "31/02/2024" or a half-filled mask gives an invalid QDate.
QDate DataDigitadaRelProc(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), ta("dd/MM/yyyy"));
}

// Reads an amount in Brazilian notation, with dots between thousands and a comma before the
// decimals. Empty text and text that is not a number both give a default Currency, with no error
// reported.
Currency ValorDigitadoRelProc(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? Currency::fromDouble(v) : Currency();
}

// Gives nullptr when the group has no button with that index; indice uses this to know where the
// options end.
QRadioButton* AbasRelProc::opcao(const QWidget* grupo, int i)
{
    return grupo->findChild<QRadioButton*>(grupo->objectName() + ta("_") + QString::number(i));
}

// Tries the buttons from 0 upwards and returns the first one checked. It ends at the first missing
// name, returning -1 when no option is marked.
int AbasRelProc::indice(const QWidget* grupo)
{
    for (int i = 0;; ++i) {
        QRadioButton* r = opcao(grupo, i);
        if (!r) return -1;
        if (r->isChecked()) return i;
    }
}

// An index without a button is ignored. The other options clear themselves, because the buttons
// share an exclusive QButtonGroup.
void AbasRelProc::defineIndice(QWidget* grupo, int i)
{
    if (QRadioButton* r = opcao(grupo, i)) r->setChecked(true);
}

// The screen is the QObject parent and so owns this object, while the controls belong to the tab
// pages. The lists hold only their blank row until carregaListas runs.
AbasRelProc::AbasRelProc(QTabWidget* abas, QWidget* tela) : QObject(tela), m_tela(tela)
{
    // "Projetos/Pastas"
    {
        GradeAbaRelProc g(abas, "TabSheet1", "Projetos/Pastas");
        TabSheet1 = g.aba;
        Editcli = edicaoRelProc(g.aba, "Editcli");
        procbuton = botaoRelProc(g.aba, "procbuton", "...", "Escolher o cliente");
        g.campo("Label1", "Cliente (CPF/CGC)", Editcli, {procbuton});
        chkClienteLike = marcaRelProc(g.aba, "chkClienteLike", "Considerar o código do cliente que contenha", true);
        chkClienteLike->setToolTip(ta("Desmarcado a opção é realizado a pesquisa de clientes o qual o código seja IGUAL ao o "
                                      "informado, uma vez macadado faz a pesquisa em que o código CONTENHA"));
        g.sozinho(chkClienteLike);
        edtIdentificacaoCli = g.campo("Label54", "Identificação do Cliente", edicaoRelProc(g.aba, "edtIdentificacaoCli"));
        Edit3 = edicaoRelProc(g.aba, "Edit3");
        btnSetor = botaoRelProc(g.aba, "btnSetor", "...", "Escolher o setor de custo");
        g.campo("Label3", "Setor de Custo", Edit3, {btnSetor});
        combotipo = g.campo("Label4", "Status",
                            opcoesRelProcCombo(g.aba, "combotipo",
                                               {ta("Ativa"), ta("Inativa"), ta("Desaparecida"), ta("Emprestada"), ta("Especial"),
                                                ta("Devolvida Cli."), ta("Documentos"), ta("Todos")}));
        Edit4 = g.campo("Label5", "Número", edicaoRelProc(g.aba, "Edit4"));
        Editraz = g.campo("Label6", "Descrição que contenha", edicaoRelProc(g.aba, "Editraz"));
        Edit2 = g.campo("Label7", "Outra Parte que Contenha", edicaoRelProc(g.aba, "Edit2"));
        Edit13 = g.campo("Label13", "Outra Parte que comece com...", edicaoRelProc(g.aba, "Edit13"));
        Edtadvoutraparte = g.campo("Label14", "Advogado de Outra Parte que Contenha", edicaoRelProc(g.aba, "Edtadvoutraparte"));
        DBLookupComboBox2 = listaRelProcCombo(g.aba, "DBLookupComboBox2");
        auto* l2 = botaoRelProc(g.aba, "btnLimpaResponsavel", "X", "Limpar");
        g.campo("Label8", "Responsável", DBLookupComboBox2, {l2});
        limpaComRelProc(this, l2, DBLookupComboBox2);
        DblcbAdvogadoCooperador = listaRelProcCombo(g.aba, "DblcbAdvogadoCooperador");
        DbtnLimpaAdvogadoCooperador = botaoRelProc(g.aba, "DbtnLimpaAdvogadoCooperador", "X", "Limpar");
        g.campo("lblAdvogadoCooperador", "Advogado Cooperador", DblcbAdvogadoCooperador, {DbtnLimpaAdvogadoCooperador});
        // campo returns the control, not its caption, so the label is looked up by name once the
        // row exists.
        lblAdvogadoCooperador = g.aba->findChild<QLabel*>(ta("lblAdvogadoCooperador"));
        limpaComRelProc(this, DbtnLimpaAdvogadoCooperador, DblcbAdvogadoCooperador);
        DataI = dataRelProcEdit(g.aba, "DataI");
        DataF = dataRelProcEdit(g.aba, "DataF");
        auto* fimRot = new QLabel(ta("Fim"), g.aba);
        fimRot->setObjectName(ta("Label16"));
        // The button list takes any widgets, which puts the "Fim" caption and the second date on
        // the same row as the first.
        g.campo("Label15", "Datas: Inicio", DataI, {fimRot, DataF});
        // preenche casts the button index straight to UsoDataRelProc, so the order of these
        // captions must follow the enumerators. A new option has to be placed at the matching
        // position in both.
        dataUse = gruposRelProc(g.aba, "dataUse", "Usar data de : ",
                                {ta("Não Usar"), ta("Movimentação"), ta("Sem Movimentação"), ta("Entrada"), ta("Saida"),
                                 ta("Cadastro (P. Física)"), ta("Entrada do Processo")},
                                0, 4);
        g.sozinho(dataUse);
        // Creates a combo with its clear button and stores it in the member passed by reference.
        // The button's name is the combo's with "btnLimpa" in front; the temporary string is
        // enough because botaoRelProc copies it.
        const auto advogado = [&](QComboBox*& c, const char* nome, const char* rotulo, const char* legenda) {
            c = listaRelProcCombo(g.aba, nome);
            auto* b = botaoRelProc(g.aba, (std::string("btnLimpa") + nome).c_str(), "X", "Limpar");
            g.campo(rotulo, legenda, c, {b});
            limpaComRelProc(this, b, c);
        };
        advogado(DBLookupComboBox15, "DBLookupComboBox15", "Label17", "Advogados Assinantes");
        advogado(DBLookupComboBox20, "DBLookupComboBox20", "Label18", "Advogados Sócios");
        advogado(DBLookupComboBox18, "DBLookupComboBox18", "Label9", "Conta Cliente");
        advogado(DBLookupComboBox12, "DBLookupComboBox12", "Label19", "Escritório Resp/Correspondente");
        advogado(dbUnidade, "dbUnidade", "Label20", "Unidade");
        ChkUnidade = marcaRelProc(g.aba, "ChkUnidade", "Considerar registros sem unidade cadastrada", true);
        g.sozinho(ChkUnidade);
        g.fim();
    }
    // "Complemento"
    {
        GradeAbaRelProc g(abas, "TabSheet2", "Complemento");
        TabSheet2 = g.aba;
        EdtContrato = edicaoRelProc(g.aba, "EdtContrato");
        btnContrato = botaoRelProc(g.aba, "btnContrato", "...", "Escolher o contrato");
        g.campo("lblContrato", "Contrato", EdtContrato, {btnContrato});
        lblContrato = g.aba->findChild<QLabel*>(ta("lblContrato"));
        // Builds its row by hand, as campo does, because the clear button has to be appended to
        // the extra buttons and an initializer_list cannot grow. The row reads combo, extras, then
        // "X". It must advance g.linha itself, or the next row would be laid over this one.
        const auto lista = [&](QComboBox*& c, const char* nome, const char* rotulo, const char* legenda,
                               std::initializer_list<QWidget*> extra = {}) {
            c = listaRelProcCombo(g.aba, nome);
            auto* b = botaoRelProc(g.aba, (std::string("btnLimpa") + nome).c_str(), "X", "Limpar");
            QList<QWidget*> botoes(extra);
            botoes << b;
            QLabel* l = g.rotulo(rotulo, legenda);
            l->setBuddy(c);
            auto* linhaW = new QWidget(g.aba);
            auto* h = new QHBoxLayout(linhaW);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(c, 1);
            for (QWidget* w : botoes) h->addWidget(w);
            g.grade->addWidget(linhaW, g.linha++, 1);
            limpaComRelProc(this, b, c);
        };
        SpeedButton27 = botaoRelProc(g.aba, "SpeedButton27", "...", "Escolher vários tipos");
        lista(DBLookupComboBox16, "DBLookupComboBox16", "Label60", "Tipo do Projeto/Processo", {SpeedButton27});
        lista(DBLookupComboBox17, "DBLookupComboBox17", "Label61", "Fase do Projeto/Processo");
        lista(DBLookupComboBox32, "DBLookupComboBox32", "Label88", "Rito");
        lista(DBLookupComboBox24, "DBLookupComboBox24", "Label24", "Cliente é:");
        lista(DBLookupComboBox19, "DBLookupComboBox19", "Label25", "Esferas");
        lista(DBLookupComboBox5, "DBLookupComboBox5", "Label26", "Grupo Econômico");
        // The leading empty item means no choice; preenche passes the text on as it is.
        cbxAtivoPassivo = g.campo("lblAtivoPassivo", "Ativo/Passivo", opcoesRelProcCombo(g.aba, "cbxAtivoPassivo", {QString(), ta("Ativo"), ta("Passivo")}));
        lblAtivoPassivo = g.aba->findChild<QLabel*>(ta("lblAtivoPassivo"));
        dblGrupoFinPesq = listaRelProcCombo(g.aba, "dblGrupoFinPesq");
        SpeedButton24 = botaoRelProc(g.aba, "SpeedButton24", "X", "Limpar");
        g.campo("Label27", "Grupo Financeiro", dblGrupoFinPesq, {SpeedButton24});
        limpaComRelProc(this, SpeedButton24, dblGrupoFinPesq);
        dblEmpPesq = listaRelProcCombo(g.aba, "dblEmpPesq");
        SpeedButton25 = botaoRelProc(g.aba, "SpeedButton25", "X", "Limpar");
        g.campo("lblEmpreendimento", "Empreendimento", dblEmpPesq, {SpeedButton25});
        limpaComRelProc(this, SpeedButton25, dblEmpPesq);
        g.fim();
    }
    // "Processo"
    {
        GradeAbaRelProc g(abas, "TabSheet3", "Processo");
        TabSheet3 = g.aba;
        // Here the clear button can be given its own name through limpa, as for SpeedButton26,
        // which is then fetched by that name into its member. Without one, the name is derived
        // from the combo's.
        const auto lista = [&](QComboBox*& c, const char* nome, const char* rotulo, const char* legenda, QToolButton* extra = nullptr,
                               const char* limpa = nullptr) {
            c = listaRelProcCombo(g.aba, nome);
            auto* b = botaoRelProc(g.aba, limpa ? limpa : (std::string("btnLimpa") + nome).c_str(), "X", "Limpar");
            if (extra) g.campo(rotulo, legenda, c, {extra, b});
            else g.campo(rotulo, legenda, c, {b});
            limpaComRelProc(this, b, c);
        };
        SpeedButton87 = botaoRelProc(g.aba, "SpeedButton87", "...", "Escolher vários locais");
        lista(DBLookupComboBox9, "DBLookupComboBox9", "Label28", "Local que contenha...", SpeedButton87);
        lista(DBLookupComboBox21, "DBLookupComboBox21", "Label29", "Local que seja igual a", nullptr, "SpeedButton26");
        SpeedButton26 = g.aba->findChild<QToolButton*>(ta("SpeedButton26"));
        lista(DBLookupComboBox3, "DBLookupComboBox3", "Label30", "Instância");
        edtPrc1 = g.campo("Label32", "Número que contenha", edicaoRelProc(g.aba, "edtPrc1"));
        lista(DBLookupComboBox6, "DBLookupComboBox6", "Label33", "Cidade/Comarca");
        Edit5 = g.campo("Label34", "UF", edicaoRelProc(g.aba, "Edit5"));
        Edit5->setMaxLength(2);
        Chq_Distribuicao_Atual = marcaRelProc(g.aba, "Chq_Distribuicao_Atual", "Somente distribuição atual");
        g.sozinho(Chq_Distribuicao_Atual);
        // Builds the two ends of a value range on one row, joined by "e". Both start at "0", so a
        // range left alone reaches the filter as zero to zero. The joining label takes its name
        // from the first field, such as Label_e_Edit6, to stay unique.
        const auto par = [&](QLineEdit*& de, QLineEdit*& ate, const char* n1, const char* n2, const char* rotulo, const char* legenda) {
            de = edicaoRelProc(g.aba, n1, ta("0"));
            ate = edicaoRelProc(g.aba, n2, ta("0"));
            auto* e = new QLabel(ta("e"), g.aba);
            e->setObjectName(ta("Label_e_") + QString::fromLatin1(n1));
            g.campo(rotulo, legenda, de, {e, ate});
        };
        par(Edit6, Edit7, "Edit6", "Edit7", "Label43", "Valor da Causa Entre");
        par(Edit8, Edit9, "Edit8", "Edit9", "Label44", "Valor Provável Entre");
        par(Edit1, Edit10, "Edit1", "Edit10", "Label45", "Valor Arbitrário Entre");
        par(Edit11, Edit12, "Edit11", "Edit12", "Label46", "Valor Final Entre");
        cmbStatusPrc = g.campo("Label41", "Status Processo",
                               opcoesRelProcCombo(g.aba, "cmbStatusPrc", {ta("ND"), ta("Ativo"), ta("Suspenso"), ta("Encerrado"), ta("Todos")}));
        lista(DBLookupComboBox13, "DBLookupComboBox13", "Label42", "Possib. Perda");
        lista(DBLookupComboBox14, "DBLookupComboBox14", "Label47", "Varas");
        g.fim();
    }
    // "Movimentação"
    {
        GradeAbaRelProc g(abas, "TabSheet5", "Movimentação");
        TabSheet5 = g.aba;
        const auto lista = [&](QComboBox*& c, const char* nome, const char* rotulo, const char* legenda) {
            c = listaRelProcCombo(g.aba, nome);
            auto* b = botaoRelProc(g.aba, (std::string("btnLimpa") + nome).c_str(), "X", "Limpar");
            g.campo(rotulo, legenda, c, {b});
            limpaComRelProc(this, b, c);
        };
        lista(DBLookupComboBox1, "DBLookupComboBox1", "Label48", "Responsável");
        lista(DBLookupComboBox8, "DBLookupComboBox8", "Label49", "Movimentação");
        lista(DBLookupComboBox10, "DBLookupComboBox10", "Label50", "Decisão");
        // The order must follow AutorizacaoMovRelProc, since preenche casts the index to it.
        RadioGroup1 = gruposRelProc(g.aba, "RadioGroup1", "Mostar Moviment. ",
                                    {ta("Todas"), ta("Somente Autorizadas"), ta("Somente não Autorizadas")}, 0, 3);
        g.sozinho(RadioGroup1);
        auto* det = new QGroupBox(ta("Opções para o detalhe do Relatório:"), g.aba);
        det->setObjectName(ta("GroupBox3"));
        auto* dv = new QVBoxLayout(det);
        cbOBSMov = marcaRelProc(det, "cbOBSMov", "Mostrar observação de movimentação", true);
        cbResponsavel = marcaRelProc(det, "cbResponsavel", "Mostrar Responsável da movimentação", true);
        cbValor = marcaRelProc(det, "cbValor", "Mostrar valor da movimentação", true);
        dv->addWidget(cbOBSMov);
        dv->addWidget(cbResponsavel);
        dv->addWidget(cbValor);
        auto* qtd = new QHBoxLayout;
        auto* lq = new QLabel(ta("Qtd. de movimentações"), det);
        lq->setObjectName(ta("Label51"));
        edtQtdMov = edicaoRelProc(det, "edtQtdMov", ta("0"));
        edtQtdMov->setMaximumWidth(60);
        qtd->addWidget(lq);
        qtd->addWidget(edtQtdMov);
        qtd->addStretch(1);
        dv->addLayout(qtd);
        g.sozinho(det);
        g.fim();
    }
    // "Objetos"
    {
        GradeAbaRelProc g(abas, "TabSheet4", "Objetos");
        TabSheet4 = g.aba;
        const auto lista = [&](QComboBox*& c, const char* nome, const char* rotulo, const char* legenda) {
            c = listaRelProcCombo(g.aba, nome);
            auto* b = botaoRelProc(g.aba, (std::string("btnLimpa") + nome).c_str(), "X", "Limpar");
            g.campo(rotulo, legenda, c, {b});
            limpaComRelProc(this, b, c);
        };
        lista(DBLookupComboBox11, "DBLookupComboBox11", "Label31", "Objeto");
        lista(DBLookupComboBox4, "DBLookupComboBox4", "Label52", "Local");
        lista(DBLookupComboBox7, "DBLookupComboBox7", "Label53", "Decisão");
        g.fim();
    }
    // "Empréstimo"
    {
        GradeAbaRelProc g(abas, "TabSheet6", "Empréstimo");
        TabSheet6 = g.aba;
        dblAdvogadoPesquisa = listaRelProcCombo(g.aba, "dblAdvogadoPesquisa");
        SB_LimpaPessoaEmprestimo = botaoRelProc(g.aba, "SB_LimpaPessoaEmprestimo", "X", "Limpar");
        g.campo("Label55", "Pessoa:", dblAdvogadoPesquisa, {SB_LimpaPessoaEmprestimo});
        limpaComRelProc(this, SB_LimpaPessoaEmprestimo, dblAdvogadoPesquisa);
        edtRetirada = g.campo("Label56", "Data de Retirada:", dataRelProcEdit(g.aba, "edtRetirada"));
        edtDevolucao = g.campo("Label57", "Data de Devolução:", dataRelProcEdit(g.aba, "edtDevolucao"));
        edtEmprestada = marcaRelProc(g.aba, "edtEmprestada", "Somente pastas emprestadas");
        g.sozinho(edtEmprestada);
        g.fim();
    }

    // Lets eventFilter see when the end date receives the focus.
    DataF->installEventFilter(this);
    // Pickers and multi-selections.
    ui::conecta(procbuton, &QToolButton::clicked, this, [this] {
        // When the picker returns nothing, the typed client stays as it was.
        if (const auto c = ui_common::escolheCliente(Editcli->text(), false)) Editcli->setText(*c);
        carregaContasCliente();
    });
    ui::conecta(btnSetor, &QToolButton::clicked, this, [this] {
        // Unlike the client and contract pickers, the returned text always replaces the field,
        // whatever it is.
        Edit3->setText(ui_common::escolheCodigo(ta("IniciaSet"), Edit3->text()));
    });
    ui::conecta(btnContrato, &QToolButton::clicked, this, [this] {
        // The client typed on the first tab is handed to the contract picker, even though the
        // contract field is on the second.
        if (const auto c = ui_common::escolheContrato(Editcli->text(), EdtContrato->text(), false)) EdtContrato->setText(*c);
    });
    ui::conecta(Editcli, &QLineEdit::editingFinished, this, [this] { carregaContasCliente(); });
    // textChanged also fires when code sets the text, which editingFinished does not. The account
    // list is thus read again at each change, keystrokes included.
    ui::conecta(Editcli, &QLineEdit::textChanged, this, [this] { carregaContasCliente(); });
    ui::conecta(SpeedButton87, &QToolButton::clicked, this, [this] {
        // The codes are held in the member and passed again at the next opening. The flag is
        // raised only when the selection returns true; another result leaves it as it was.
        if (ui_common::abreMultiSelecao(m_tela, ta("rirod_tribunais"), ta("codigo"), ta("descricao"), {}, CodigosTribunal))
            MultiTribunal = true;
    });
    ui::conecta(SpeedButton27, &QToolButton::clicked, this, [this] {
        if (ui_common::abreMultiSelecao(m_tela, ta("rirod_tipop"), ta("codigo"), ta("descricao"), {}, CodigosTipoP))
            MultiTipoP = true;
    });
}

// Optional: until it is called, the lawyer lists show everyone, since the views are not being
// watched. The filter sits on the view, not on the combo, because it is the view that is shown and
// hidden with the drop-down.
void AbasRelProc::SomenteAdvogadosAtivos()
{
    for (QComboBox* c : listasAdvogadosAtivos()) c->view()->installEventFilter(this);
}

QList<QComboBox*> AbasRelProc::listasAdvogadosAtivos() const
{
    // DBLookupComboBox1 is filled with the same lawyers in carregaListas but is left out here, so
    // it goes on offering the inactive ones too.
    return {DBLookupComboBox2, DBLookupComboBox12, DBLookupComboBox15, DBLookupComboBox20, DblcbAdvogadoCooperador};
}

// Watches the lawyer lists' views and the end date field. It only reacts and passes the result of
// the base class on, so the events still reach their targets.
bool AbasRelProc::eventFilter(QObject* o, QEvent* e)
{
    // A dropped-down lawyer list shows the active lawyers only; closed, the
    // filter is off again.
    if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
        for (QComboBox* c : listasAdvogadosAtivos()) {
            if (o != c->view()) continue;
            auto* v = qobject_cast<QListView*>(c->view());
            if (!v) break;
            const bool filtra = e->type() == QEvent::Show;
            // Starts at 1 so the blank row stays available. Rows are hidden, not removed: indices
            // do not shift, and an inactive lawyer already chosen remains the combo's current
            // item.
            for (int i = 1; i < c->count(); ++i)
                v->setRowHidden(i, filtra && m_advogadosInativos.contains(c->itemData(i).toString()));
            break;
        }
    }
    // Two valid dates have no effect while the use is "Não Usar", so entering the end date field
    // then selects "Entrada". With 01/03/2024 and 31/03/2024 filled in, the next focus on the
    // field makes the change. Any other use already chosen is left alone, and a first visit with
    // the end date still blank does nothing.
    if (o == DataF && e->type() == QEvent::FocusIn && DataDigitadaRelProc(DataI->text()).isValid() &&
        DataDigitadaRelProc(DataF->text()).isValid() && indice(dataUse) == int(UsoDataRelProc::NaoUsar))
        defineIndice(dataUse, int(UsoDataRelProc::Entrada));
    return QObject::eventFilter(o, e);
}

// Can be called again to refresh the lists, as encheRelProc replaces the rows and restores each
// choice. The set of inactive lawyers is rebuilt in the same pass, so it matches the codes in the
// combos.
void AbasRelProc::carregaListas()
{
    db::Database& db = core::database();
    QList<ItemLista> advogados, nomes;
    m_advogadosInativos.clear();
    for (const AdvogadoLista& a : LeAdvogados(db)) {
        advogados << ItemLista{a.codigo, a.nome};
        // The loan tab's person list uses the name as its code as well, so f.pessoaEmprestimo
        // carries a name, not a lawyer's code.
        nomes << ItemLista{a.nome, a.nome};
        // Only the exact text "Ativo" counts as active; an empty status puts the lawyer among the
        // inactive.
        if (a.status != QLatin1String("Ativo")) m_advogadosInativos.insert(a.codigo);
    }
    for (QComboBox* c : {DBLookupComboBox2, DblcbAdvogadoCooperador, DBLookupComboBox15, DBLookupComboBox20, DBLookupComboBox12,
                         DBLookupComboBox1})
        encheRelProc(c, advogados);
    encheRelProc(dblAdvogadoPesquisa, nomes);
    encheRelProc(DBLookupComboBox16, LeLista(db, ListaRelatorio::TipoProcesso));
    encheRelProc(DBLookupComboBox17, LeLista(db, ListaRelatorio::FaseProcesso));
    encheRelProc(DBLookupComboBox32, LeLista(db, ListaRelatorio::Rito));
    encheRelProc(DBLookupComboBox24, LeLista(db, ListaRelatorio::Demanda));
    encheRelProc(DBLookupComboBox19, LeLista(db, ListaRelatorio::Esfera));
    encheRelProc(DBLookupComboBox5, LeLista(db, ListaRelatorio::GrupoCliente));
    const QList<ItemLista> tribunais = LeLista(db, ListaRelatorio::Tribunal);
    for (QComboBox* c : {DBLookupComboBox9, DBLookupComboBox21, DBLookupComboBox4}) encheRelProc(c, tribunais);
    encheRelProc(DBLookupComboBox3, LeLista(db, ListaRelatorio::Instancia));
    QList<ItemLista> cidades;
    // The city's name is both the text and the code, so f.comarca receives the name.
    for (const ComarcaLista& c : LeComarcas(db)) cidades << ItemLista{c.cidade, c.cidade};
    encheRelProc(DBLookupComboBox6, cidades);
    encheRelProc(DBLookupComboBox13, LeLista(db, ListaRelatorio::ProbPerda));
    encheRelProc(DBLookupComboBox14, LeLista(db, ListaRelatorio::Vara));
    QList<ItemLista> movs;
    for (const CodMovLista& m : LeCodigosMovimentacao(db)) movs << ItemLista{m.codigo, m.descricao};
    encheRelProc(DBLookupComboBox8, movs);
    const QList<ItemLista> decisoes = LeLista(db, ListaRelatorio::Decisao);
    encheRelProc(DBLookupComboBox10, decisoes);
    encheRelProc(DBLookupComboBox7, decisoes);
    encheRelProc(DBLookupComboBox11, LeLista(db, ListaRelatorio::Objetos));
    const ListasRelProc outras = LeListasRelProc(db);
    QList<ItemLista> unidades, grupos, emps;
    for (const auto& u : outras.unidades) unidades << ItemLista{u.first, u.second};
    // Numeric keys are stored as text like the other codes, and inteiroRelProc turns them back
    // into numbers: 7 is stored as "7" and read as 7.
    for (const auto& gf : outras.gruposFinanceiros) grupos << ItemLista{QString::number(gf.first), gf.second};
    for (const auto& e : outras.empreendimentos) emps << ItemLista{QString::number(e.first), e.second};
    encheRelProc(dbUnidade, unidades);
    encheRelProc(dblGrupoFinPesq, grupos);
    encheRelProc(dblEmpPesq, emps);
    carregaContasCliente();
}

// Offers the accounts of the client now in Editcli. With no client or no valid database, the list
// is still passed on empty, which removes the previous client's accounts. An account chosen
// earlier survives only if its code is also in the new list.
void AbasRelProc::carregaContasCliente()
{
    QList<ItemLista> contas;
    const QString cli = Editcli->text().trimmed();
    if (!cli.isEmpty() && core::database().isValid())
        for (const ContaClienteLista& c : LeContasCliente(core::database(), cli))
            contas << ItemLista{c.codigo, c.descricao.isEmpty() ? c.codigo : c.codigo + ta(" - ") + c.descricao};
    encheRelProc(DBLookupComboBox18, contas);
}

// Overwrites its fields in the caller's filter without checking them against each other, and
// leaves the remaining ones untouched. Blank controls give empty strings, invalid dates or
// nullopt. A control added to the tabs has no effect on the report until it is copied here.
void AbasRelProc::preenche(FiltroRelProc& f) const
{
    const auto t = [](const QLineEdit* e) { return e->text().trimmed(); };
    f.cliente = t(Editcli);
    f.clienteContem = chkClienteLike->isChecked();
    f.identificacaoCliente = t(edtIdentificacaoCli);
    f.setor = t(Edit3);
    f.status = combotipo->currentText() == ta("Todos") ? QString() : combotipo->currentText();
    f.numero = t(Edit4);
    f.descricao = t(Editraz);
    f.outraParteContem = t(Edit2);
    f.outraParteComeca = t(Edit13);
    f.advogadoOutraParte = t(Edtadvoutraparte);
    f.responsavel = codigoRelProc(DBLookupComboBox2);
    // isHidden is true only for a field that is itself hidden. One on a tab that is not in front
    // is not visible but not hidden either, so its choice still counts; testing isVisible would
    // drop the fields of every tab but the current one.
    f.advogadoCooperador = !DblcbAdvogadoCooperador->isHidden() ? codigoRelProc(DblcbAdvogadoCooperador) : QString();
    f.dataInicio = DataDigitadaRelProc(DataI->text());
    f.dataFim = DataDigitadaRelProc(DataF->text());
    // With no option marked, indice gives -1; qMax makes that the first option, so the cast never
    // receives a negative value.
    f.usoData = UsoDataRelProc(qMax(0, indice(dataUse)));
    f.assinante = codigoRelProc(DBLookupComboBox15);
    f.socio = codigoRelProc(DBLookupComboBox20);
    f.contaCliente = codigoRelProc(DBLookupComboBox18);
    f.escritorio = codigoRelProc(DBLookupComboBox12);
    f.unidade = codigoRelProc(dbUnidade);
    f.semUnidade = ChkUnidade->isChecked();
    f.contrato = !EdtContrato->isHidden() ? t(EdtContrato) : QString();
    f.tipoProcesso = codigoRelProc(DBLookupComboBox16);
    // The multiple selection goes along with the single code above instead of replacing it; both
    // reach the filter.
    f.multiTipoP = MultiTipoP;
    f.codigosTipoP = CodigosTipoP;
    // Phase, rite and sphere are ignored while their combos are disabled, even if a choice is
    // still displayed in them.
    f.fase = DBLookupComboBox17->isEnabled() ? codigoRelProc(DBLookupComboBox17) : QString();
    f.rito = DBLookupComboBox32->isEnabled() ? codigoRelProc(DBLookupComboBox32) : QString();
    f.demanda = codigoRelProc(DBLookupComboBox24);
    f.esfera = DBLookupComboBox19->isEnabled() ? codigoRelProc(DBLookupComboBox19) : QString();
    f.grupoEconomico = codigoRelProc(DBLookupComboBox5);
    f.ativoPassivo = !cbxAtivoPassivo->isHidden() ? cbxAtivoPassivo->currentText() : QString();
    f.grupoFinanceiro = inteiroRelProc(dblGrupoFinPesq);
    f.empreendimento = inteiroRelProc(dblEmpPesq);
    f.localContem = codigoRelProc(DBLookupComboBox9);
    f.multiTribunal = MultiTribunal;
    f.codigosTribunal = CodigosTribunal;
    f.localIgual = codigoRelProc(DBLookupComboBox21);
    f.instancia = codigoRelProc(DBLookupComboBox3);
    f.numeroProcesso = t(edtPrc1);
    f.comarca = codigoRelProc(DBLookupComboBox6);
    f.uf = t(Edit5);
    f.somenteDistribuicaoAtual = Chq_Distribuicao_Atual->isChecked();
    // Each pair holds the lower and then the upper field as typed; the two ends are neither
    // swapped nor compared here.
    f.valorCausa = {ValorDigitadoRelProc(Edit6->text()), ValorDigitadoRelProc(Edit7->text())};
    f.valorProvavel = {ValorDigitadoRelProc(Edit8->text()), ValorDigitadoRelProc(Edit9->text())};
    f.valorArbitrado = {ValorDigitadoRelProc(Edit1->text()), ValorDigitadoRelProc(Edit10->text())};
    f.valorFinal = {ValorDigitadoRelProc(Edit11->text()), ValorDigitadoRelProc(Edit12->text())};
    f.statusProcesso = cmbStatusPrc->currentText() == ta("Todos") ? QString() : cmbStatusPrc->currentText();
    f.possibPerda = codigoRelProc(DBLookupComboBox13);
    f.vara = codigoRelProc(DBLookupComboBox14);
    f.movResponsavel = codigoRelProc(DBLookupComboBox1);
    f.movCodigo = codigoRelProc(DBLookupComboBox8);
    f.movDecisao = codigoRelProc(DBLookupComboBox10);
    f.autorizacao = AutorizacaoMovRelProc(qMax(0, indice(RadioGroup1)));
    f.objeto = codigoRelProc(DBLookupComboBox11);
    f.objetoLocal = codigoRelProc(DBLookupComboBox4);
    f.objetoDecisao = codigoRelProc(DBLookupComboBox7);
    f.pessoaEmprestimo = codigoRelProc(dblAdvogadoPesquisa);
    f.dataRetirada = DataDigitadaRelProc(edtRetirada->text());
    f.dataDevolucao = DataDigitadaRelProc(edtDevolucao->text());
    f.somenteEmprestadas = edtEmprestada->isChecked();
    f.obsMovimento = cbOBSMov->isChecked();
    f.responsavelMovimento = cbResponsavel->isChecked();
    f.valorMovimento = cbValor->isChecked();
}

} // namespace lavrix::reports
