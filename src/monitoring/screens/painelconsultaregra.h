#pragma once
// The tab "Consulta" of the rules window: the filters of the folder search
// that creates a rule, given as a FiltroPastasRegra value.
#include "monitoring/data/regravigilostore.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::monitoring {

class PainelConsultaRegra : public QWidget {
    Q_OBJECT
public:
    explicit PainelConsultaRegra(QWidget* parent = nullptr);

    // "Nova Regra": every combo refilled with nothing chosen, every code
    // list emptied; the typed edits keep their text.
    void NovaRegra();
    // The filters; nullopt (after the message) when a typed date or amount
    // is not one.
    std::optional<FiltroPastasRegra> filtro() const;

signals:
    void executar();
    void voltar();

private:
    struct FiltroCodigos {
        ListaFiltroRegra lista;
        QComboBox* combo = nullptr;
        QStringList FiltroPastasRegra::*destino = nullptr;
        QStringList codigos;
    };
    void montaFiltroCodigos(QGridLayout* grade, int linha, const char* nome, const char* legenda,
                            ListaFiltroRegra lista, QStringList FiltroPastasRegra::*destino, const char* tabela,
                            const char* chave, const char* exibido, const char* titulo = nullptr);
    void limpaCliente();
    void multiCliente();

    QList<FiltroCodigos> m_filtros;
    QStringList m_clientes;
    QList<QRadioButton*> m_usarData;
    QLineEdit *Edt_Inicio, *Edt_Fim, *Edt_Cliente, *Edt_Setor, *Edt_Pasta, *Edt_Processo, *Edt_Contrato, *Edt_Valor_De,
        *Edt_Valor_Ate;
    QComboBox *Cbx_Status, *Cbx_Status_Processo, *Cbx_UF;
};

} // namespace lavrix::monitoring
