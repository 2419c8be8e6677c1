/*
 * Builds the controls of the report's option panel inside a widget handed in by the caller and
 * copies their state into a FiltroRelProc. The constructor creates, places and connects the
 * controls; defineModelos then fills the model combo, and a change of its index runs
 * cbxModeloChange, which shows or hides what depends on the model. preenche reads the controls
 * when called, so they are the one place where the choices live. The radio groups are held as
 * plain QWidget pointers and read by index through AbasRelProc, so the order of their captions
 * carries meaning.
 */
#include "reports/screens/painelopcoesrelproc.h"

#include "platform/ui/handlerguard.h"
#include "reports/screens/abasrelproc.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QList>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::reports {

namespace {

// Captions hold accented letters, so they are decoded as UTF-8; object names are plain ASCII and
// use fromLatin1.
QString tp(const char* t) { return QString::fromUtf8(t); }

QCheckBox* marcaPainelRelProc(QWidget* pai, const char* nome, const char* legenda)
{
    auto* c = new QCheckBox(tp(legenda), pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}
// Returns a group box with one radio button per caption, laid out row by row. The position in
// `itens` becomes the button id and the suffix of its object name, so inserting a caption in the
// middle renumbers those after it. `colunas` is a divisor and must be at least 1.
QWidget* gradeOpcoesRelProc(QWidget* pai, const char* nome, const char* legenda, const QStringList& itens, int colunas)
{
    auto* g = new QGroupBox(tp(legenda), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setProperty("tipoFiltro", tp("TRadioGroup"));
    auto* grade = new QGridLayout(g);
    auto* grupo = new QButtonGroup(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        r->setObjectName(QString::fromLatin1(nome) + tp("_") + QString::number(i));
        grupo->addButton(r, i);
        // With 3 columns, item 4 lands in row 1, column 1, and in "detalhes" its button is named
        // "detalhes_4".
        grade->addWidget(r, i / colunas, i % colunas);
        // The button group is exclusive, so starting with the first option checked means that a
        // non-empty group has exactly one choice from the outset.
        if (i == 0) r->setChecked(true);
    }
    return g;
}
// The mask forces digits and the two slashes, with "_" in the open places, but does not check the
// calendar: 99/99/9999 can be typed.
QLineEdit* dataPainelRelProc(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setInputMask(tp("99/99/9999;_"));
    e->setMaximumWidth(90);
    return e;
}

} // namespace

// `p` is both the QObject parent and the widget that gets the layout, so it must not be null or
// already have a layout. It owns this object and, through the widget tree, the controls; the
// member pointers own nothing.
PainelOpcoesRelProc::PainelOpcoesRelProc(QWidget* p) : QObject(p), painel(p)
{
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 0, 0, 0);
    auto* mostrar = new QGroupBox(tp("Mostrar: "), painel);
    mostrar->setObjectName(tp("GroupBox1"));
    auto* mv = new QGridLayout(mostrar);
    CheckBox4 = marcaPainelRelProc(mostrar, "CheckBox4", "Movimentações");
    CheckBox3 = marcaPainelRelProc(mostrar, "CheckBox3", "Objetos");
    CheckBox5 = marcaPainelRelProc(mostrar, "CheckBox5", "Fichas Tempo/Tarefas");
    CheckBox6 = marcaPainelRelProc(mostrar, "CheckBox6", "Debites/despesas");
    CheckBox7 = marcaPainelRelProc(mostrar, "CheckBox7", "Separar por Movim. Financeiras");
    CheckBox8 = marcaPainelRelProc(mostrar, "CheckBox8", "Separar por Movimentação de Decisão");
    cbApenso = marcaPainelRelProc(mostrar, "cbApenso", "Usar Relacionameto de Pastas");
    cbDescricaoObjetos = marcaPainelRelProc(mostrar, "cbDescricaoObjetos", "Exibir descrição dos objetos");
    chbEtiqueta = marcaPainelRelProc(mostrar, "chbEtiqueta", "Exibir volume da pasta (Etiqueta)");
    udata = marcaPainelRelProc(mostrar, "udata", "Usar Datas (Movim. Debites e Ft's)");
    CheckBox1 = marcaPainelRelProc(mostrar, "CheckBox1", "Observações");
    CheckBox2 = marcaPainelRelProc(mostrar, "CheckBox2", "Dados de Processos:");
    cbIndice = marcaPainelRelProc(mostrar, "cbIndice", "Imprimir índice remissivo");
    chbLitis = marcaPainelRelProc(mostrar, "chbLitis", "Mostrar ListisConsorcio");
    Chq_OutraParte_Completa = marcaPainelRelProc(mostrar, "Chq_OutraParte_Completa", "Outra Parte Compl.");
    Chq_OutraParte_Completa->setToolTip(tp("Outra Parte Completa"));
    ChqExibeDataRef = marcaPainelRelProc(mostrar, "ChqExibeDataRef", "Data Referência");
    ChqExibeDataRef->setToolTip(tp("Exibe o campo Data Ref. de Pastas"));
    chkBoxFrenteVerso = marcaPainelRelProc(mostrar, "chkBoxFrenteVerso", "Imprime Frente/Verso?");
    chkBoxFrenteVerso->setToolTip(tp("Se a impressora disponibilizar esta opção, permite que o relatório seja impresso "
                                     "utilizando a frente e o verso da folha"));
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, Chq_OutraParte_Completa}) c->setChecked(true);
    // This list sets the places in the grid, independently of the order of creation above. A new
    // mark must be added here too, or it gets no cell.
    const QList<QWidget*> marcas = {CheckBox1, CheckBox2, CheckBox4, CheckBox3, CheckBox5, CheckBox6, CheckBox7,
                                    CheckBox8, cbApenso, cbDescricaoObjetos, chbEtiqueta, udata, cbIndice, chbLitis,
                                    Chq_OutraParte_Completa, ChqExibeDataRef, chkBoxFrenteVerso};
    for (int i = 0; i < marcas.size(); ++i) mv->addWidget(marcas[i], i / 2, i % 2);
    auto* datas = new QHBoxLayout;
    MaskEdit1 = dataPainelRelProc(mostrar, "MaskEdit1");
    MaskEdit2 = dataPainelRelProc(mostrar, "MaskEdit2");
    datas->addWidget(MaskEdit1);
    datas->addWidget(MaskEdit2);
    datas->addStretch(1);
    // The 17 marks fill rows 0 to 8 in pairs, the last one alone in row 8. (17 + 1) / 2 puts the
    // dates in row 9, column 1, so the row moves down by itself as marks are added.
    mv->addLayout(datas, int(marcas.size() + 1) / 2, 1);
    grade->addWidget(mostrar, 0, 0, 1, 2);

    detalhes = gradeOpcoesRelProc(painel, "detalhes", "Tipo",
                                  {tp("Listagem"), tp("Relatório"), tp("Para Excel"), tp("Lista Mov."), tp("Etiqueta"),
                                   tp("Arquivo de Word")},
                                  3);
    // Replaces the helper's default of item 0. The enum value serves as the button index here and
    // is cast back from it in preenche, so the captions above must keep the order of TipoRelProc.
    AbasRelProc::defineIndice(detalhes, int(TipoRelProc::Relatorio));
    grade->addWidget(detalhes, 1, 0);
    auto* modeloW = new QWidget(painel);
    auto* meio = new QGridLayout(modeloW);
    meio->setContentsMargins(0, 0, 0, 0);
    auto* lm = new QLabel(tp("Modelo"), modeloW);
    lm->setObjectName(tp("Label58"));
    cbxModelo = new QComboBox(modeloW);
    cbxModelo->setObjectName(tp("cbxModelo"));
    meio->addWidget(lm, 0, 0);
    meio->addWidget(cbxModelo, 0, 1);
    auto* ls = new QLabel(tp("Subtítulo:"), modeloW);
    ls->setObjectName(tp("lblSubTitulo"));
    edtSubTitulo = new QLineEdit(modeloW);
    edtSubTitulo->setObjectName(tp("edtSubTitulo"));
    meio->addWidget(ls, 1, 0);
    meio->addWidget(edtSubTitulo, 1, 1);
    // Both start hidden, and cbxModeloChange switches them together.
    ls->setVisible(false);
    edtSubTitulo->setVisible(false);
    meio->setRowStretch(2, 1);
    grade->addWidget(modeloW, 1, 1);

    indiceB = gradeOpcoesRelProc(painel, "indiceB", "Listar por:",
                                 {tp("Número"), tp("Descrição"), tp("Cliente"), tp("Status Processo/Projeto"), tp("Responsável"),
                                  tp("Possib. Perda"), tp("Outra Parte"), tp("Comarca"), tp("Instância")},
                                 3);
    grade->addWidget(indiceB, 2, 0);
    auto* correcaoW = new QWidget(painel);
    auto* direita = new QVBoxLayout(correcaoW);
    direita->setContentsMargins(0, 0, 0, 0);
    cbCorrecaoMonetaria = marcaPainelRelProc(correcaoW, "cbCorrecaoMonetaria", "Calcular índice de correção");
    direita->addWidget(cbCorrecaoMonetaria);
    gbCorrecao = new QGroupBox(tp("Cálculo de correção e juros: "), correcaoW);
    gbCorrecao->setObjectName(tp("gbCorrecao"));
    auto* gv = new QVBoxLayout(gbCorrecao);
    rgCorrecao = gradeOpcoesRelProc(gbCorrecao, "rgCorrecao", "",
                                    {tp("Até a data atual"), tp("Até a última data do índice"), tp("Até a data informada abaixo")}, 1);
    gv->addWidget(rgCorrecao);
    edtDataCorrecao = dataPainelRelProc(gbCorrecao, "edtDataCorrecao");
    // Matches the first correction option, checked by default; the date opens with the third one,
    // index 2.
    edtDataCorrecao->setEnabled(false);
    gv->addWidget(edtDataCorrecao);
    gbCorrecao->setVisible(false);
    direita->addWidget(gbCorrecao);
    direita->addStretch(1);
    grade->addWidget(correcaoW, 2, 1);

    // Connected once the controls exist, because cbxModeloChange touches several of them. The
    // combo is still empty here; defineModelos fills it and so triggers the first run.
    ui::conecta(cbxModelo, &QComboBox::currentIndexChanged, this, [this] { cbxModeloChange(); });
    ui::conecta(cbCorrecaoMonetaria, &QCheckBox::toggled, this, [this](bool marcado) { gbCorrecao->setVisible(marcado); });
    // Moving from one option to another toggles two buttons, so the lambda runs twice. It reads
    // the group's index instead of the signal's flag, and the last run therefore leaves the date
    // field in the right state.
    for (int i = 0; i < 3; ++i)
        ui::conecta(AbasRelProc::opcao(rgCorrecao, i), &QRadioButton::toggled, this,
                    [this] { edtDataCorrecao->setEnabled(AbasRelProc::indice(rgCorrecao) == 2); });
}

// Can be called again, since the old entries are cleared first. Each entry carries its model
// number as item data, which the other methods read instead of the caption or the position.
void PainelOpcoesRelProc::defineModelos(bool modelo4, bool modelo5, int inicial)
{
    cbxModelo->clear();
    // `modelo5` takes precedence: with it the list runs from 1 to 5 whatever `modelo4` says, with
    // `modelo4` alone to 4, otherwise to 3.
    const int ultimo = modelo5 ? 5 : modelo4 ? 4 : 3;
    for (int i = 1; i <= ultimo; ++i) cbxModelo->addItem(tp("Modelo ") + QString::number(i), i);
    // An initial model that is not in the list falls back to the first entry: with 5 requested and
    // models 1 to 4 offered, findData gives -1 and qMax turns it into index 0, "Modelo 1".
    cbxModelo->setCurrentIndex(qMax(0, cbxModelo->findData(inicial)));
}

void PainelOpcoesRelProc::cbxModeloChange()
{
    const int modelo = cbxModelo->currentData().toInt();
    // `subtituloSempre` is read only at this point, so a new value shows its effect the next time
    // this method runs. Hiding the field does not clear the typed text.
    const bool subtitulo = modelo == 2 || subtituloSempre;
    edtSubTitulo->setVisible(subtitulo);
    // The label is not kept as a member and is found by its object name; if the name set in the
    // constructor changes, this one must follow.
    if (auto* l = painel->findChild<QLabel*>(tp("lblSubTitulo"))) l->setVisible(subtitulo);
    // An empty combo has no item data and yields 0, which is treated like model 1.
    const bool dataRef = modelo <= 1;
    ChqExibeDataRef->setVisible(dataRef);
    ChqExibeDataRef->setEnabled(dataRef);
    // The mark is dropped with the field, so going from model 1 to 3 and back leaves it unticked.
    if (!dataRef) ChqExibeDataRef->setChecked(false);
}

// Overwrites the fields assigned below and leaves any others in `f` as they were. The numbers in
// the control names follow no order: CheckBox4 is the movements and CheckBox3 the objects.
void PainelOpcoesRelProc::preenche(FiltroRelProc& f) const
{
    f.observacoes = CheckBox1->isChecked();
    f.dadosProcessos = CheckBox2->isChecked();
    f.indiceRemissivo = cbIndice->isChecked();
    f.litisconsortes = chbLitis->isChecked();
    f.descricaoObjetos = cbDescricaoObjetos->isChecked();
    f.outraParteCompleta = Chq_OutraParte_Completa->isChecked();
    // A ticked but disabled mark counts as off, here and for `fichas` below. isEnabled is also
    // false while a parent widget is disabled.
    f.dataReferencia = ChqExibeDataRef->isChecked() && ChqExibeDataRef->isEnabled();
    f.frenteVerso = chkBoxFrenteVerso->isChecked();
    f.subtitulo = edtSubTitulo->text();
    f.movimentacoes = CheckBox4->isChecked();
    f.objetos = CheckBox3->isChecked();
    f.fichas = CheckBox5->isChecked() && CheckBox5->isEnabled();
    f.debites = CheckBox6->isChecked();
    f.separaFinanceiras = CheckBox7->isChecked();
    f.separaDecisao = CheckBox8->isChecked();
    f.usaRelacionamento = cbApenso->isChecked();
    f.etiquetaVolume = chbEtiqueta->isChecked();
    f.usaDatasDetalhe = udata->isChecked();
    // The dates are handed over even with `udata` unticked; usaDatasDetalhe carries that choice.
    // An untouched field gives "//", because text() drops the blanks and keeps the separators.
    f.detalheInicio = DataDigitadaRelProc(MaskEdit1->text());
    f.detalheFim = DataDigitadaRelProc(MaskEdit2->text());
    // The cast relies on button order and enum values agreeing; a negative index is raised to 0,
    // the first option. The order and the final correction date below work the same way.
    f.tipo = TipoRelProc(qMax(0, AbasRelProc::indice(detalhes)));
    // An empty combo gives 0 here and is reported as model 1.
    f.modelo = cbxModelo->currentData().toInt() > 0 ? cbxModelo->currentData().toInt() : 1;
    f.ordem = OrdemRelProc(qMax(0, AbasRelProc::indice(indiceB)));
    f.correcao = cbCorrecaoMonetaria->isChecked();
    f.finalCorrecao = FinalCorrecaoRelProc(qMax(0, AbasRelProc::indice(rgCorrecao)));
    f.dataCorrecao = DataDigitadaRelProc(edtDataCorrecao->text());
}

} // namespace lavrix::reports
