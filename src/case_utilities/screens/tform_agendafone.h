#pragma once
// "Agenda de Contatos": one telephone and address book over other parties,
// client and supplier contacts, clients and suppliers, and lawyers. The
// search fills an in-memory list shown in a grid that can be grouped and
// printed; a double click opens the row's record in its own registry.
#include "case_utilities/data/agendafonedados.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::case_utilities {

class TForm_AgendaFone : public QWidget {
    Q_OBJECT
public:
    explicit TForm_AgendaFone(QWidget* parent = nullptr);

    void BitBtn1Click();                    // "&Procura"
    void abreLinha(int linha);              // the double click on a row
    void imprime();                         // "Imprime relatório"
    const QList<LinhaAgenda>& linhas() const { return m_linhas; }

    QLineEdit* PrcNome;
    QLineEdit* PrcCliente;
    QLineEdit* PrcTipo;
    QLineEdit* PrcUf;
    QLineEdit* PrcCidade;
    QLineEdit* prcTelefone;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* btnImprime;
    ui_common::Grid* cxGrid1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montaNavegador(QWidget* pai, class QHBoxLayout* linha);
    void abreCliente(const LinhaAgenda& l, bool contato);
    void abreFornecedor(const LinhaAgenda& l);
    void abreAdvogado(const LinhaAgenda& l);
    void abreOutraParte(const LinhaAgenda& l);

    db::RecordSet* m_lista;
    QList<LinhaAgenda> m_linhas;
    bool m_velden = false;
    bool m_posicionada = false;
};

} // namespace lavrix::case_utilities
