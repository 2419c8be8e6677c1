#pragma once
// The slip manager's tab "Boleto": the current slip's fields, read-only
// (editing belongs to the manager's actions), its payer, its other data,
// the instruction, the assignor and the print layout.
#include <QHash>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::bankslips {

class PainelRegistroBoleto : public QWidget {
    Q_OBJECT
public:
    explicit PainelRegistroBoleto(QWidget* parent);

    // Shows the current record of the list; an empty or closed list empties it.
    void mostra(const db::RecordSet& boletos);
    void limpa();
    // The edit showing a field of the slip (nullptr for an unknown field).
    QLineEdit* campo(const QString& coluna) const { return m_campos.value(coluna); }

    QPlainTextEdit* memInstrucao;
    QLabel* lblCedente;
    QLabel* lblUnidadeConta;
    QComboBox* cbLayoutImpressao;

private:
    QHash<QString, QLineEdit*> m_campos;
};

} // namespace lavrix::bankslips
