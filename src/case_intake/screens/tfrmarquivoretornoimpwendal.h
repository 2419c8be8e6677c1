#pragma once
// "Geração Arquivo Retorno Importação Wendal" (TfrmArquivoRetornoImpWendal):
// the paid installments of a tuition-collection client and period, the
// return file that reports them and marks them exported, and the list as a
// spreadsheet.
#include "case_intake/record/retornowendal.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QStandardItemModel;

namespace lavrix::core {
class Clock;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::case_intake {

class TfrmArquivoRetornoImpWendal : public QDialog {
    Q_OBJECT
public:
    explicit TfrmArquivoRetornoImpWendal(QWidget* parent = nullptr, const core::Clock* relogio = nullptr);

    void BitBtn1Click();
    void btnGerarArquivoClick();
    void Btn_ExcelClick();
    const std::vector<ParcelaPagaWendal>& parcelas() const { return m_parcelas; }

private:
    bool configEscolhida(ConfigRetornoWendal& cfg) const;
    PeriodoRetornoWendal periodo() const;
    void mostraLista();

    const core::Clock* m_relogio;
    std::vector<ClienteConfigWendal> m_clientes;
    std::vector<ParcelaPagaWendal> m_parcelas;
    ConfigRetornoWendal m_configLista;
    bool m_listaAberta = false;
    QDateEdit* DateTimePickerInicial = nullptr;
    QDateEdit* DateTimePickerFinal = nullptr;
    QComboBox* dbLkCbCliente = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* btnGerarArquivo = nullptr;
    QPushButton* Btn_Excel = nullptr;
    QPushButton* btnSair = nullptr;
    ui_common::Grid* cxGrid = nullptr;
    QStandardItemModel* m_modelo = nullptr;
    QLabel* lblValorTotal = nullptr;
    QLabel* lblQuantidade = nullptr;
};

} // namespace lavrix::case_intake
