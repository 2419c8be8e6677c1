#pragma once
// The check-list dialogs of the folder screen's tabs: a list of items to
// tick, "Marcar Todos", "Desmarcar Todos" and "Inverter seleção", then the
// dialog's own confirm button and "&Cancela" (which closes without change).
#include <QDialog>
#include <QList>
#include <QString>

class QListWidget;
class QPushButton;

namespace lavrix::folders {

class DialogoMarcacao : public QDialog {
    Q_OBJECT
public:
    void btnMarcarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterClick();

protected:
    // nomeLista: objectName of the list; nomeConfirma and legendaConfirma:
    // the confirm button, which calls confirma().
    DialogoMarcacao(const QString& nomeLista, const char* nomeConfirma, const QString& legendaConfirma,
                    QWidget* parent);
    virtual void confirma() = 0;
    void adicionaItem(const QString& texto, bool marcado);
    // Rows of the ticked items, in list order.
    QList<int> marcados() const;
    QString textoItem(int linha) const;
    QPushButton* botaoConfirma() const { return m_confirma; }

private:
    void marca(int modo);

    QListWidget* m_lista = nullptr;
    QPushButton* m_confirma = nullptr;
};

} // namespace lavrix::folders
