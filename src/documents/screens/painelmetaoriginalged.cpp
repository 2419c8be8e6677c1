/*
 * Shows one document's owner data as eight read-only fields. A single table of labels and object
 * names drives both the building and the filling: the constructor files each edit in m_campos
 * under its label, and mostra finds it again by that label. Labels must therefore stay unique.
 */
#include "documents/screens/painelmetaoriginalged.h"

#include "documents/data/metadadosged.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace lavrix::documents {

namespace {
// Label, field name; two columns of four.
const char* const kCamposMetaOriginalGed[][2] = {
    {"Origem :", "edtMetaOrigem"},     {"Pai :", "edtMetaPai"},         {"Unidade :", "edtMetaUnidade"},
    {"Subconta :", "edtMetaSubconta"}, {"Descrição :", "edtMetaDescricao"}, {"Processo :", "edtMetaProcesso"},
    {"Par1 :", "edtMetaPar1"},         {"Tipo :", "edtMetaTipo"},
};
} // namespace

PainelMetaOriginalGed::PainelMetaOriginalGed(QWidget* parent) : QGroupBox(QStringLiteral("Meta Dados Originais "), parent)
{
    setObjectName(QStringLiteral("gbMetaOriginal"));
    auto* g = new QGridLayout(this);
    int i = 0;
    for (const auto& c : kCamposMetaOriginalGed) {
        const QString rotulo = QString::fromUtf8(c[0]);
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(c[1]));
        e->setReadOnly(true);
        auto* l = new QLabel(rotulo, this);
        l->setBuddy(e);
        // Fields run down the first column pair, then the second. The sixth entry (i = 5) gets row
        // 1 and columns 2 and 3.
        const int linha = i % 4, coluna = (i / 4) * 2;
        g->addWidget(l, linha, coluna);
        g->addWidget(e, linha, coluna + 1);
        m_campos.insert(rotulo, e);
        ++i;
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
}

void PainelMetaOriginalGed::mostra(const DadosDonoDocumentoGed* d)
{
    // Values pair with the table by position alone, so a field moved there must move here too.
    // Without a document, eight empty strings clear the box.
    const QStringList valores = d ? QStringList{d->tabela, d->clienteNome, d->unidade, d->conta, d->descricao, d->processo, d->par1, d->tipo}
                                  : QStringList(8, QString());
    int i = 0;
    for (const auto& c : kCamposMetaOriginalGed) {
        QLineEdit* e = m_campos.value(QString::fromUtf8(c[0]));
        e->setText(valores.value(i++));
        // setText leaves the cursor at the end, which would scroll a long value past its
        // beginning.
        e->setCursorPosition(0);
    }
}

} // namespace lavrix::documents
