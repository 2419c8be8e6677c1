#pragma once
// A radio group bound to one field: each button stands for a value; the
// field's value checks its button (none for any other value) and a click
// writes the button's value while the record may be edited.
#include "platform/dataset/fieldlink.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVariantList>

namespace lavrix::workflow {

class GrupoOpcoes : public QGroupBox {
    Q_OBJECT
public:
    // botoes: objectName and caption of each button; valores: the value of each.
    GrupoOpcoes(const QString& nome, const QString& titulo, const QList<QPair<QString, QString>>& botoes,
                const QVariantList& valores, QWidget* parent = nullptr);
    void liga(db::RecordSet* rs, const QString& campo);
    // The position of the checked button; -1 when none.
    int indice() const;
    // Shows no option.
    void limpa();
    QRadioButton* botao(int i) const { return m_botoes.at(i); }
    const QVariantList& valores() const { return m_valores; }

signals:
    // A button clicked by the user (after the value was written).
    void escolhido(int indice);

private:
    friend class LigacaoOpcoes;
    void mostra(const QVariant& valor);
    QList<QRadioButton*> m_botoes;
    QVariantList m_valores;
    QButtonGroup* m_grupo;
    class LigacaoOpcoes* m_ligacao = nullptr;
};

} // namespace lavrix::workflow
