#pragma once
// "Nova Pasta - Vigilo": a new case folder from the robot's case cover. The
// user types the process number and asks the local monitoring service for
// the cover ("Consultar"), completes and numbers the folder, and "Criar
// Pasta" writes the folder, its lawsuit instance, the robot's events as
// movements and the next hearing's deadline (novapastavigilo.h).
#include "monitoring/data/listasmonitoramento.h"
#include "monitoring/rules/novapastavigilo.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace lavrix::monitoring {

class TFrm_Vigilo_Nova_Pasta : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Vigilo_Nova_Pasta(QWidget* parent = nullptr);

    void Btn_ConsultarClick();
    void Btn_Numerar_PastaClick();
    void Btn_CriarPastaClick();
    // True when the folder was created (the window then closes).
    bool CriarPasta();
    // The cover's texts into the window (what "Consultar" shows).
    void preencheCapa(const CapaProcessoVigilo& capa);
    bool criouPasta() const { return m_criou; }
    QString pastaCriada() const { return m_pasta; }

protected:
    void done(int r) override;

private:
    void monta();
    void carregaListas();
    void SB_Localiza_ClienteClick();
    void SpeedButton4Click();
    void Cb_ComarcaClick();
    void marcaMovimentos(int modo); // 0 all, 1 none, 2 invert
    void SB_DetalharClick();
    void perguntaAbrir();
    NovaPastaVigilo dados() const;

    QList<TComarca> m_comarcas;
    bool m_criou = false;
    bool m_perguntou = false;
    QString m_pasta;

    QTabWidget* m_abas = nullptr;
    QLineEdit *Edt_Processo, *Edt_Cliente, *Edt_NomeCliente, *Edt_Codigo, *Edt_Numero, *Edt_Setor, *Edt_DescSetor,
        *Edt_Descricao, *Edt_ValorCausa, *Edt_ProximaAudiencia, *Edt_DataCadastro;
    QComboBox *Cb_Advogado, *Cb_Unidade, *Cb_Status, *Cb_Comarca, *Cb_UF, *Cb_Tribunal, *Cb_Instancia, *Cb_TipoP,
        *Cb_Vara;
    QPlainTextEdit *Memo_Obs, *Memo_Partes, *Memo_Advogados;
    QTableWidget* Lst_Movimentacao;
};

} // namespace lavrix::monitoring
