#pragma once
// The box "Meta Dados Originais " of the tag tab: the current document's
// owner data (its row of the owner data view), read-only.
#include <QGroupBox>
#include <QHash>

class QLineEdit;

namespace lavrix::documents {

struct DadosDonoDocumentoGed;

class PainelMetaOriginalGed : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelMetaOriginalGed(QWidget* parent = nullptr);
    // The owner data shown, or every field cleared (nullptr).
    void mostra(const DadosDonoDocumentoGed* dados);
    // The field of a label ("Origem :", "Pai :" ...).
    QLineEdit* campo(const QString& rotulo) const { return m_campos.value(rotulo); }

private:
    QHash<QString, QLineEdit*> m_campos;
};

} // namespace lavrix::documents
