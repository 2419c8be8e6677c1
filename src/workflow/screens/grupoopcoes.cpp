#include "workflow/screens/grupoopcoes.h"

#include "platform/ui/handlerguard.h"

#include <QHBoxLayout>

namespace lavrix::workflow {

class LigacaoOpcoes : public db::FieldLink {
public:
    LigacaoOpcoes(GrupoOpcoes* g, db::RecordSet* rs, const QString& campo) : db::FieldLink(g, rs, campo), m_g(g) { refresh(); }
    bool grava(const QVariant& v) { return write(v, true); }

protected:
    void show(const QVariant& valor, const db::Field*) override { m_g->mostra(valor); }
    void setEditable(bool editavel) override
    {
        for (QRadioButton* b : m_g->m_botoes) b->setEnabled(editavel);
    }

private:
    GrupoOpcoes* m_g;
};

GrupoOpcoes::GrupoOpcoes(const QString& nome, const QString& titulo, const QList<QPair<QString, QString>>& botoes,
                         const QVariantList& valores, QWidget* parent)
    : QGroupBox(titulo, parent), m_valores(valores), m_grupo(new QButtonGroup(this))
{
    setObjectName(nome);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < botoes.size(); ++i) {
        auto* b = new QRadioButton(botoes.at(i).second, this);
        b->setObjectName(botoes.at(i).first);
        m_grupo->addButton(b, i);
        m_botoes << b;
        l->addWidget(b);
        ui::conecta(b, &QRadioButton::clicked, this, [this, i] {
            if (m_ligacao && !m_ligacao->grava(m_valores.value(i))) {
                if (m_ligacao) m_ligacao->refresh();
                return;
            }
            emit escolhido(i);
        });
    }
    l->addStretch();
}

void GrupoOpcoes::liga(db::RecordSet* rs, const QString& campo) { m_ligacao = new LigacaoOpcoes(this, rs, campo); }

int GrupoOpcoes::indice() const { return m_grupo->checkedId(); }

void GrupoOpcoes::limpa() { mostra(QVariant()); }

void GrupoOpcoes::mostra(const QVariant& valor)
{
    int achado = -1;
    if (valor.isValid() && !valor.isNull() && !valor.toString().isEmpty())
        for (int i = 0; i < m_valores.size(); ++i)
            if (m_valores.at(i).toString() == valor.toString()) achado = i;
    m_grupo->setExclusive(false);
    for (int i = 0; i < m_botoes.size(); ++i) m_botoes.at(i)->setChecked(i == achado);
    m_grupo->setExclusive(true);
}

} // namespace lavrix::workflow
