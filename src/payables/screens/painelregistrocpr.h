#pragma once
// The record panel of the payables/receivables screen: the current
// record's fields on the tabs "Conta", "Complemento", "Liberação", "Baixa"
// (with its payments), "Controle" and "Cobrança", bound to the screen's
// datasets, and the weekday labels beside the due and programmed dates.
#include "platform/dataset/recordset.h"

#include <QHash>
#include <QPair>
#include <QTabWidget>
#include <initializer_list>

class QFormLayout;
class QLabel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
class ListaRestrita;
}

namespace lavrix::payables {

class PainelRegistroCPR : public QTabWidget {
    Q_OBJECT
public:
    PainelRegistroCPR(db::RecordSet* cpr, db::RecordSet* baixas, QWidget* parent = nullptr);

    // MostraDiaSemanaDatas: the weekday of each date while it is set.
    void MostraDiaSemanaDatas();
    // The folder field of the tuition import.
    void definePastaVisivel(bool visivel);
    // The authorisation label and field.
    void defineAutorizacaoVisivel(bool visivel);
    void defineDescricaoContrato(const QString& texto);

    // The editing (tform_cpr_edicao.cpp sets it by state and status): the
    // record's own fields writable with dados, the observation with obs,
    // the retention columns while their manual typing is open.
    void defineEdicao(bool dados, bool obs, bool retencoes);
    // The edit bound to a column, or nullptr.
    QLineEdit* edit(const QString& coluna) const { return m_edits.value(coluna.toLower()); }
    // The edit or list bound to a column, or nullptr.
    QWidget* controle(const QString& coluna) const;
    // The record's unit list over the units (Codigo, Descricao, inativo)
    // and its client-account list over the accounts (Cliente, Codigo,
    // Ativo); once, when the screen is first shown.
    void ligaListas(db::RecordSet* unidades, db::RecordSet* contas);
    // A small control placed beside a column's edit.
    void poeAoLado(const QString& coluna, QWidget* w);
    // The label of a column's edit.
    QLabel* rotuloDe(const QString& coluna) const;
    QPlainTextEdit* DBMemoObs = nullptr;

    QWidget* tsConta = nullptr;
    QWidget* tsComplemento = nullptr;
    QWidget* tsLiberacao = nullptr;
    QWidget* tsBaixa = nullptr;
    QWidget* tsControle = nullptr;
    QWidget* tsCobranca = nullptr;
    QLineEdit* DBEditVencim = nullptr;
    QLineEdit* DBEditProgr = nullptr;
    QLabel* lblDiaVencim = nullptr;
    QLabel* lblDiaProgr = nullptr;
    QLabel* lblContrato = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblPasta = nullptr;
    QLineEdit* DBEditPasta = nullptr;
    QLabel* lblAutoriz = nullptr;
    QLineEdit* Autoriz = nullptr;
    ui_common::Grid* cxGridBaixaCPR = nullptr;
    ui_common::ListaRestrita* DBLookupComboBox5 = nullptr;
    ui_common::ListaRestrita* DBLookupComboBox3 = nullptr;

private:
    struct CampoRegistroCPR {
        const char* nome;
        const char* rotulo;
        const char* coluna;
    };
    void campos(QWidget* pagina, std::initializer_list<CampoRegistroCPR> lista);
    void marcaFormatos();
    QWidget* pagina(const char* nome, const QString& titulo);
    QLineEdit* campo(QWidget* pagina, const char* nome, const QString& rotulo, const QString& coluna);
    ui_common::ListaRestrita* lista(QWidget* pagina, const char* nome, const QString& rotulo, const QString& coluna);
    // A page's two columns of fields: the shorter one takes the next field.
    QFormLayout* form(QWidget* pagina) const;
    QLabel* rotulo(QWidget* pagina, QWidget* campo) const;
    QHash<QWidget*, QPair<QFormLayout*, QFormLayout*>> m_forms;
    QHash<QString, QLineEdit*> m_edits;
    QHash<QString, QComboBox*> m_listas;

    db::RecordSet* m_cpr;
    db::RecordSet* m_baixas;
};

} // namespace lavrix::payables
