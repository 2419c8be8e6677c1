#pragma once
// The tab "Boletos" of the remittance screen: the account, the checked list
// of slips with their operation, the selection's count and total, the
// folder, the interest and fine typed for the file, the operation change
// and the button that generates the file.
#include "bankslips/rules/remessaboleto.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lavrix::bankslips {

class PainelBoletosRemessa : public QWidget {
    Q_OBJECT
public:
    explicit PainelBoletosRemessa(QWidget* parent = nullptr);

    // The item data of a row: the slip id, its value (raw currency), its
    // operation and its image.
    static constexpr int PapelBoleto = Qt::UserRole;
    static constexpr int PapelValor = Qt::UserRole + 1;
    static constexpr int PapelOperacao = Qt::UserRole + 2;
    static constexpr int PapelImagem = Qt::UserRole + 3;

    QLabel* lblConta;
    QTreeWidget* Lst_Boletos;
    QPushButton* btnMarcarTodos;
    QPushButton* btnDesmarcarTodos;
    QPushButton* btnInverter;
    QLabel* lblQtd;
    QLabel* lblValorTotal;
    QLineEdit* edtPasta;
    QToolButton* btnPasta;
    QLineEdit* edtJuros;
    QLineEdit* edtMulta;
    QComboBox* Cb_Acao;
    QPushButton* Btn_Gerar;

    void mostraConta(const QString& texto);
    void mostraLinhas(const QList<LinhaRemessa>& linhas);
    // The row's operation label (the image stays as listed).
    void mudaOperacao(QTreeWidgetItem* item, OperacaoRemessa operacao);
    void marca(Qt::CheckState estado);
    void inverte();
    void desmarca(const QList<int>& boletos);
    QList<EscolhaRemessa> escolhas() const;
    // The checked rows' count and total.
    std::pair<int, Currency> selecionados() const;
    void mostraSelecao(int quantidade, Currency total);

private:
    QList<QTreeWidgetItem*> itens() const;
};

} // namespace lavrix::bankslips
