#pragma once
// The lists of "Gerar NFSe": the slip (tab "Boleto"), the receivables
// (tab "Lista de CPR") and the items ("Discriminação do serviço ( CPR )")
// with the item editor and the four item-text tools.
#include "invoices/rules/geracaonfse.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lavrix::invoices {

class PainelCPRNFSeGerar : public QWidget {
    Q_OBJECT
public:
    PainelCPRNFSeGerar(QPlainTextEdit* observacaoNota, QWidget* parent = nullptr);

    // The opening's rows; the items' texts are the entry types' descriptions
    // (empty with semTipoLan).
    void carrega(const AberturaNFSe& a, bool semTipoLan);
    // Replaces each item's text by the unit's service text of its entry type
    // where one exists.
    void aplicaDescricoes(const QString& unidade);
    // The converted values into both lists; the three exchange columns widen.
    void aplicaCambio(const TCambioNF& cambios);

    int quantidadeItens() const;
    QStringList tiposLan() const;
    bool temMoedaEstrangeira() const;
    // One item per listed receivable, as the lists hold it.
    std::vector<ItemGeracaoNFSe> itens() const;

    void editarClick();
    void salvarClick();
    void importarObsClick();
    void importarObsNotaClick();
    void limparClick();

    QTabWidget* pcListas = nullptr;
    QTableWidget* gridBoleto = nullptr;
    QTableWidget* gridCPR = nullptr;
    QTableWidget* gridItens = nullptr;
    QPlainTextEdit* memItem = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnImportarObs = nullptr;
    QPushButton* btnSalvarItem = nullptr;
    QPushButton* btnImportarObsNota = nullptr;
    QPushButton* btnLimparDescricao = nullptr;

private:
    void TrataBotoesCPRObs();
    int linhaDoId(QTableWidget* grid, qint64 id) const;
    QString obsDoCPR(qint64 id) const;

    QPlainTextEdit* m_obsNota;
    std::vector<CPRGeracaoNFSe> m_cprs;
    int m_linhaEditada = -1;
};

} // namespace lavrix::invoices
