#include "payables/screens/painelbaixagradecpr.h"

#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::payables {

using ::lavrix::text::s;

PainelBaixaGradeCPR::PainelBaixaGradeCPR(db::RecordSet* baixas, QWidget* parent)
    : QGroupBox(s("Baixa selecionada"), parent), m_baixas(baixas)
{
    setObjectName(s("pnlEdicaoBaixa"));
    auto* g = new QGridLayout(this);
    // Dates and amounts take the screen's masks by their marks.
    edtBxTipodoc = campo("edtBxTipodoc", "Tipodoc", 0);
    edtBxNumdoc = campo("edtBxNumdoc", "Numdoc", 0);
    edtBxDtBaixa = campo("edtBxDtBaixa", "Dt_baixa", 547);
    edtBxDtConcil = campo("edtBxDtConcil", "DT_Concil", 547);
    edtBxMoeda = campo("edtBxMoeda", "moeda", 0);
    edtBxValor = campo("edtBxValor", "Valor", 545);
    edtBxJuros = campo("edtBxJuros", "Juros", 545);
    cbBxPortador = new QComboBox(this);
    cbBxPortador->setObjectName(s("cbBxPortador"));
    const QList<QPair<QString, QWidget*>> linhas{{s("Tipo Doc"), edtBxTipodoc},     {s("Nº Doc."), edtBxNumdoc},
                                                 {s("Data Baixa"), edtBxDtBaixa},   {s("Data Concil."), edtBxDtConcil},
                                                 {s("Moeda"), edtBxMoeda},          {s("Valor"), edtBxValor},
                                                 {s("Juros"), edtBxJuros},          {s("Portador"), cbBxPortador}};
    for (int i = 0; i < linhas.size(); ++i) {
        g->addWidget(new QLabel(linhas[i].first, this), i / 4 * 2, i % 4);
        g->addWidget(linhas[i].second, i / 4 * 2 + 1, i % 4);
    }
    const auto botao = [this](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(s(nome));
        b->setAutoDefault(false);
        return b;
    };
    btnInsereBaixa = botao("btnInsereBaixa", s("Nova baixa"));
    btnGravaBaixa = botao("btnGravaBaixa", s("Gravar baixa"));
    btnCancelaBaixa = botao("btnCancelaBaixa", s("Cancelar"));
    g->addWidget(btnInsereBaixa, 0, 4);
    g->addWidget(btnGravaBaixa, 1, 4);
    g->addWidget(btnCancelaBaixa, 3, 4);
}

QLineEdit* PainelBaixaGradeCPR::campo(const char* nome, const char* coluna, int marca)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(s(nome));
    if (marca) e->setProperty("tag", marca);
    db::bindEdit(e, m_baixas, s(coluna));
    return e;
}

void PainelBaixaGradeCPR::ligaPortadores(db::RecordSet* contas)
{
    if (contas) db::bindLookupCombo(cbBxPortador, m_baixas, s("Portador"), contas, s("Codigo"), s("Descricao"));
}

void PainelBaixaGradeCPR::ajusta(bool comRegistro)
{
    const bool editando = m_baixas->isEditing();
    btnInsereBaixa->setEnabled(comRegistro && !editando);
    btnGravaBaixa->setEnabled(editando);
    btnCancelaBaixa->setEnabled(editando);
}

} // namespace lavrix::payables
