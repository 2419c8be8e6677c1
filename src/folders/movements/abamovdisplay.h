#pragma once
// The folder tab "Movimentação (Display)": the folder's movements as a
// readable list, each row followed by its description, and (in the Brisco
// installation) a text search through the descriptions. A double click
// shows the movement on the "Movimentação" tab.
#include "platform/dataset/recordset.h"

#include <QList>
#include <QObject>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace lavrix::folders {

class ContextoPasta;

class AbaMovDisplay : public QObject {
    Q_OBJECT
public:
    explicit AbaMovDisplay(ContextoPasta& tela, QWidget* parent = nullptr);

    void carrega(const QString& pasta);
    db::RecordSet& lista() { return *m_lista; }
    QTableView* grade() const { return m_grade; }
    QWidget* barraPesquisa() const { return m_barra; }
    // "Próximo" / "Anterior": the next (previous) movement whose description
    // holds the text, in list order, wrapping around.
    void Proximo();
    void Anterior();
    // The double click: the same movement on the "Movimentação" tab.
    void mostraNaMovimentacao();

private:
    void monta(QWidget* pagina);
    void procura(int passo);

    ContextoPasta& m_tela;
    db::RecordSet* m_lista = nullptr;
    QTableView* m_grade = nullptr;
    QWidget* m_barra = nullptr;
    QLineEdit* edtPesquisa = nullptr;
    QString m_pasta;
    // The search: the matching movements in list order and the last one shown.
    bool m_pesquisaValida = false;
    bool m_movendo = false;
    QList<int> m_achados;
    int m_posicao = -1;
};

} // namespace lavrix::folders
