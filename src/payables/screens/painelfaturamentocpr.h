#pragma once
// The record panel's billing tabs of the current payable/receivable:
// "Faturamento Ficha Tempo" and "Faturamento Debite" (what an invoice
// receivable billed), "Faturamento de Processos" (the folders it billed,
// under VinculaPastasComCPR) and "Pagamento de Debites" (the expenses a
// payable paid), each shown only with rows. Their "..." buttons open the
// time sheet, the expense or the folder of the row.
#include "payables/rules/vinculoscpr.h"
#include "platform/dataset/recordset.h"

#include <QObject>

class QPushButton;
class QTabWidget;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::payables {

enum class ListaFaturamentoCPR { Fichas, Debites, Pastas, DebitesPagos };

class PainelFaturamentoCPR : public QObject {
    Q_OBJECT
public:
    // The tabs go at the end of the record panel, hidden.
    explicit PainelFaturamentoCPR(QTabWidget* abas);

    // The record's links read again (with its id bound) and the tabs with
    // rows shown; cprIdent 0 hides them all.
    void atualiza(int cprIdent, bool vinculaPastas);
    void oculta();
    AbasRegistroCPR visiveis() const;
    db::RecordSet& lista(ListaFaturamentoCPR l);
    ui_common::Grid* grade(ListaFaturamentoCPR l) const;

    // The buttons of the focused row; nothing on an empty value.
    void abreFicha();
    void abreDebite(ListaFaturamentoCPR l);
    void abrePastaItem(ListaFaturamentoCPR l);
    void abrePastaFaturada();

    QWidget* Tab_Faturamento_FT = nullptr;
    QWidget* Tab_Faturamento_Debite = nullptr;
    QWidget* tabFatProc = nullptr;
    QWidget* tabPagDebite = nullptr;
    QPushButton* Spb_Exporta_Fat_FT = nullptr;
    QPushButton* Spb_Excel_Deb = nullptr;

private:
    QWidget* montaAba(const char* nome, const QString& titulo, ListaFaturamentoCPR l);
    void mostra(QWidget* aba, bool visivel);

    QTabWidget* m_abas;
    db::RecordSet m_fichas, m_debites, m_pastas, m_pagos;
    ui_common::Grid* m_grades[4] = {};
};

// A folder of an item list on its screen by its kind: the consultive
// screen for kind 3 (kept in the main window as IDFormPasta), else the
// folder screen through abreext. Nothing for an empty code.
void AbrePastaDoItemCPR(QWidget* janela, const QString& pasta);

} // namespace lavrix::payables
