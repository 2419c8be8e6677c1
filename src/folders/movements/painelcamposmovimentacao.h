#pragma once
// The record fields of the "Movimentação" tab (lawyer, date, code, decision,
// value, index, lawsuit, balance, document, description and explanation),
// laid out in a grid with their small buttons. The tab binds them to the
// movement and decides their state; this panel only builds them.
#include "ui_common/listarestrita.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::folders {

// The lawsuit list. With colunas it shows the instance, district, state,
// lawsuit number, court and division, in columns narrowed while the list is
// dropped down and given back their full widths after.
class ListaInstancias : public ui_common::ListaRestrita {
public:
    ListaInstancias(bool colunas, QWidget* pai);
    // The other columns of each row, in the order of the item texts.
    void preenche(const db::RecordSet& lista);
    void showPopup() override;
    void hidePopup() override;

private:
    static constexpr int kEstreitas[6] = {15, 15, 3, 20, 15, 15};
    static constexpr int kLargas[6] = {40, 40, 2, 50, 70, 70};
    void larguras(const int (&caracteres)[6]);
    bool m_colunas;
};

class PainelCamposMovimentacao : public QWidget {
public:
    // colunasInstancias: the lawsuit list shows its columns.
    PainelCamposMovimentacao(bool colunasInstancias, QWidget* parent);

    // The lists the fields pick from.
    struct Listas {
        db::RecordSet* advogados;
        db::RecordSet* moedas;
        db::RecordSet* codigos;
        db::RecordSet* decisoes;
        db::RecordSet* instancias;
    };
    // Binds the fields to the movement and marks the mandatory ones.
    void liga(db::RecordSet& mov, const Listas& listas);
    // The movement lock: every field but the computed ones read-only or off.
    void travaCampos(bool travado);
    // The publisher lock: the description and the date read-only.
    void travaPublicador(bool travado);
    // A stored code or decision that left its list shows its description in
    // place of the list (only when podeMostrar: a shown row not in edit).
    void mostraOriginais(bool podeMostrar, const QString& movimentacao, const QString& decisao);

    QComboBox* dblAdvogado = nullptr;
    QPushButton* btnLimpaAdvogado = nullptr;
    QLineEdit* edtData = nullptr;
    QDateEdit* dtpData = nullptr;
    ui_common::ListaRestrita* dblCodMov = nullptr;
    QLineEdit* edtMovOriginal = nullptr;
    ui_common::ListaRestrita* dblDecisao = nullptr;
    QLineEdit* edtDecisaoOriginal = nullptr;
    QPushButton* btnLimpaDecisao = nullptr;
    QLabel* lblValor = nullptr;
    QLineEdit* edtValor = nullptr;
    QComboBox* dblIndice = nullptr;
    QPushButton* btnLimpaIndice = nullptr;
    QLineEdit* edtValorCorrigido = nullptr;
    QComboBox* dblDistribuicao = nullptr;
    ListaInstancias* instancias = nullptr;
    QPushButton* btnLimpaDistribuicao = nullptr;
    QLineEdit* edtSaldoConta = nullptr;
    QLineEdit* edtDataInsercao = nullptr;
    QCheckBox* chkMostraCliente = nullptr;
    QLineEdit* edtDocumento = nullptr;
    QPushButton* btnProcurarArquivo = nullptr;
    QPushButton* btnAbrirArquivo = nullptr;
    QLabel* lblBanner = nullptr;
    QPlainTextEdit* memDescricao = nullptr;
    QPushButton* btnExpandeDescricao = nullptr;
    QPlainTextEdit* memExplicacao = nullptr;
    QPushButton* btnExpandeExplicacao = nullptr;
};

} // namespace lavrix::folders
