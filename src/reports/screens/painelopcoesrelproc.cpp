#include "reports/screens/painelopcoesrelproc.h"

#include "platform/ui/handlerguard.h"
#include "reports/screens/abasrelproc.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::reports {

namespace {

QString tp(const char* t) { return QString::fromUtf8(t); }

QCheckBox* marcaPainelRelProc(QWidget* pai, const char* nome, const char* legenda)
{
    auto* c = new QCheckBox(tp(legenda), pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}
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
        grade->addWidget(r, i / colunas, i % colunas);
        if (i == 0) r->setChecked(true);
    }
    return g;
}
QLineEdit* dataPainelRelProc(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setInputMask(tp("99/99/9999;_"));
    e->setMaximumWidth(90);
    return e;
}

} // namespace

PainelOpcoesRelProc::PainelOpcoesRelProc(QWidget* p) : QObject(p), painel(p)
{
    auto* h = new QHBoxLayout(painel);
    auto* mostrar = new QGroupBox(tp("Mostrar: "), painel);
    mostrar->setObjectName(tp("GroupBox1"));
    auto* mv = new QVBoxLayout(mostrar);
    CheckBox4 = marcaPainelRelProc(mostrar, "CheckBox4", "Movimentações");
    CheckBox3 = marcaPainelRelProc(mostrar, "CheckBox3", "Objetos");
    CheckBox5 = marcaPainelRelProc(mostrar, "CheckBox5", "Fichas Tempo/Tarefas");
    CheckBox6 = marcaPainelRelProc(mostrar, "CheckBox6", "Debites/despesas");
    CheckBox7 = marcaPainelRelProc(mostrar, "CheckBox7", "Separar por Movim. Financeiras");
    CheckBox8 = marcaPainelRelProc(mostrar, "CheckBox8", "Separar por Movimentação de Decisão");
    cbApenso = marcaPainelRelProc(mostrar, "cbApenso", "Usar Relacionameto de Pastas");
    cbDescricaoObjetos = marcaPainelRelProc(mostrar, "cbDescricaoObjetos", "Exibir descrição dos objetos");
    chbEtiqueta = marcaPainelRelProc(mostrar, "chbEtiqueta", "Exibir volume da pasta (Etiqueta)");
    for (QWidget* w : {static_cast<QWidget*>(CheckBox4), static_cast<QWidget*>(CheckBox3), static_cast<QWidget*>(CheckBox5),
                       static_cast<QWidget*>(CheckBox6), static_cast<QWidget*>(CheckBox7), static_cast<QWidget*>(CheckBox8),
                       static_cast<QWidget*>(cbApenso), static_cast<QWidget*>(cbDescricaoObjetos),
                       static_cast<QWidget*>(chbEtiqueta)})
        mv->addWidget(w);
    udata = marcaPainelRelProc(mostrar, "udata", "Usar Datas (Movim. Debites e Ft's)");
    mv->addWidget(udata);
    auto* datas = new QHBoxLayout;
    MaskEdit1 = dataPainelRelProc(mostrar, "MaskEdit1");
    MaskEdit2 = dataPainelRelProc(mostrar, "MaskEdit2");
    datas->addWidget(MaskEdit1);
    datas->addWidget(MaskEdit2);
    mv->addLayout(datas);
    h->addWidget(mostrar);

    auto* meio = new QVBoxLayout;
    detalhes = gradeOpcoesRelProc(painel, "detalhes", "Tipo",
                                  {tp("Listagem"), tp("Relatório"), tp("Para Excel"), tp("Lista Mov."), tp("Etiqueta"),
                                   tp("Arquivo de Word")},
                                  2);
    meio->addWidget(detalhes);
    auto* modelo = new QHBoxLayout;
    auto* lm = new QLabel(tp("Modelo"), painel);
    lm->setObjectName(tp("Label58"));
    cbxModelo = new QComboBox(painel);
    cbxModelo->setObjectName(tp("cbxModelo"));
    modelo->addWidget(lm);
    modelo->addWidget(cbxModelo, 1);
    meio->addLayout(modelo);
    auto* sub = new QHBoxLayout;
    auto* ls = new QLabel(tp("Subtítulo"), painel);
    ls->setObjectName(tp("lblSubTitulo"));
    edtSubTitulo = new QLineEdit(painel);
    edtSubTitulo->setObjectName(tp("edtSubTitulo"));
    sub->addWidget(ls);
    sub->addWidget(edtSubTitulo, 1);
    ls->setVisible(false);
    edtSubTitulo->setVisible(false);
    meio->addLayout(sub);
    h->addLayout(meio);

    auto* direita = new QVBoxLayout;
    indiceB = gradeOpcoesRelProc(painel, "indiceB", "Listar por:",
                                 {tp("Número"), tp("Descrição"), tp("Cliente"), tp("Status Processo/Projeto"), tp("Responsável"),
                                  tp("Possib. Perda"), tp("Outra Parte"), tp("Comarca"), tp("Instância")},
                                 2);
    direita->addWidget(indiceB);
    cbCorrecaoMonetaria = marcaPainelRelProc(painel, "cbCorrecaoMonetaria", "Calcular índice de correção");
    direita->addWidget(cbCorrecaoMonetaria);
    gbCorrecao = new QGroupBox(tp("Cálculo de correção e juros: "), painel);
    gbCorrecao->setObjectName(tp("gbCorrecao"));
    auto* gv = new QVBoxLayout(gbCorrecao);
    rgCorrecao = gradeOpcoesRelProc(gbCorrecao, "rgCorrecao", "",
                                    {tp("Até a data atual"), tp("Até a última data do índice"), tp("Até a data informada abaixo")}, 1);
    gv->addWidget(rgCorrecao);
    edtDataCorrecao = dataPainelRelProc(gbCorrecao, "edtDataCorrecao");
    edtDataCorrecao->setEnabled(false);
    gv->addWidget(edtDataCorrecao);
    gbCorrecao->setVisible(false);
    direita->addWidget(gbCorrecao);
    direita->addStretch(1);
    h->addLayout(direita);

    ui::conecta(cbCorrecaoMonetaria, &QCheckBox::toggled, this, [this](bool marcado) { gbCorrecao->setVisible(marcado); });
    for (int i = 0; i < 3; ++i)
        ui::conecta(AbasRelProc::opcao(rgCorrecao, i), &QRadioButton::toggled, this,
                    [this] { edtDataCorrecao->setEnabled(AbasRelProc::indice(rgCorrecao) == 2); });
}

void PainelOpcoesRelProc::defineModelos(bool modelo4, bool modelo5, int inicial)
{
    cbxModelo->clear();
    const int ultimo = modelo5 ? 5 : modelo4 ? 4 : 3;
    for (int i = 1; i <= ultimo; ++i) cbxModelo->addItem(tp("Modelo ") + QString::number(i), i);
    cbxModelo->setCurrentIndex(qMax(0, cbxModelo->findData(inicial)));
}

void PainelOpcoesRelProc::preenche(FiltroRelProc& f) const
{
    f.movimentacoes = CheckBox4->isChecked();
    f.objetos = CheckBox3->isChecked();
    f.fichas = CheckBox5->isChecked() && CheckBox5->isEnabled();
    f.debites = CheckBox6->isChecked();
    f.separaFinanceiras = CheckBox7->isChecked();
    f.separaDecisao = CheckBox8->isChecked();
    f.usaRelacionamento = cbApenso->isChecked();
    f.etiquetaVolume = chbEtiqueta->isChecked();
    f.usaDatasDetalhe = udata->isChecked();
    f.detalheInicio = DataDigitadaRelProc(MaskEdit1->text());
    f.detalheFim = DataDigitadaRelProc(MaskEdit2->text());
    f.tipo = TipoRelProc(qMax(0, AbasRelProc::indice(detalhes)));
    f.modelo = cbxModelo->currentData().toInt() > 0 ? cbxModelo->currentData().toInt() : 1;
    f.ordem = OrdemRelProc(qMax(0, AbasRelProc::indice(indiceB)));
    f.correcao = cbCorrecaoMonetaria->isChecked();
    f.finalCorrecao = FinalCorrecaoRelProc(qMax(0, AbasRelProc::indice(rgCorrecao)));
    f.dataCorrecao = DataDigitadaRelProc(edtDataCorrecao->text());
}

} // namespace lavrix::reports
