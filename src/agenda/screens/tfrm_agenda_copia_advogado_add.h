#pragma once
// "Adicionar cópia para advogado(s)": chooses the copy lawyers of an entry
// being created. It reads and writes only the connection's copy work table:
// group additions and emptying are written at once, the checked lawyers
// replace the whole table on "Salvar".
#include <QDialog>
#include <QStringList>

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace lavrix::agenda {

class TFrm_Agenda_Copia_Advogado_Add : public QDialog {
    Q_OBJECT
public:
    // chave: the copy key; advogadoPrazo: the entry's lawyer, never offered.
    TFrm_Agenda_Copia_Advogado_Add(const QString& chave, const QString& advogadoPrazo, QWidget* parent = nullptr);

    // The codes checked now, in list order.
    QStringList marcados() const;

    void AdicionarNaListaClick();
    void EsvaziarListaClick();
    void SalvarClick();
    void ExcluirSelecionadoClick();

private:
    void Marcacao();
    void itemMudou(QListWidgetItem* item);

    QString m_chave, m_advogado;
    QComboBox* cmbGrupo = nullptr;
    QListWidget* clbAdvogados = nullptr;
    QListWidget* lbEscolhidos = nullptr;
    bool m_marcando = false;
};

} // namespace lavrix::agenda
