// The universal picker's entry points for people and parties (lawyers,
// partners, users, contacts, requesters, other parties) and its validators
// of typed client, supplier and folder codes.
#include "core/access/access.h"
#include "core/session.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/pickers/dadosentrcad.h"
#include "ui_common/pickers/montaconsultaunidade.h"
#include "ui_common/pickers/resultadoseletor.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/pickers/tform_entrcad_apoio.h"
#include "ui_common/search/pesquisas.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::ui_common {

// --- people and parties ---

namespace {

// A lawyer pick: labels of lawyers (or partners), the initial code in the
// code box unless several may be marked.
TForm_entrcad::Roteiro roteiroAdvogados(TForm_entrcad* f, int modo, const QString& inicial, bool multi, const QString& titulo,
                                 const QString& quem = QStringLiteral("Advogado"))
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.multi = multi;
    r.titulo = titulo;
    r.prepara = [f, inicial, multi, quem] {
        entrcad::esconde({f->Label1, f->indiceB, f->Label4, f->Edit3, f->Label5, f->Edit4});
        f->Label2->setText(QStringLiteral("Código ") + quem);
        f->Label3->setText(QStringLiteral("Nome ") + quem);
        f->Edit1->setText(multi ? QString() : inicial);
        f->CodigoInicial = inicial;
    };
    return r;
}

} // namespace

QString TForm_entrcad::IniciaAdv(const QString& inicial, bool multi, const db::SqlCondition& condicao)
{
    Roteiro r = roteiroAdvogados(this, 10, inicial, multi, QStringLiteral("Selecione o Advogado"));
    const auto base = r.prepara;
    r.prepara = [this, base, multi, condicao] {
        base();
        if (multi) entrcad::mostra({pnlStatus, Lbl_Status, Cbx_Status});
        Estado.CondicaoExtra = condicao;
    };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaAdvAtivo(const QString& inicial, bool multi)
{
    Roteiro r = roteiroAdvogados(this, 10, inicial, multi, QStringLiteral("Cadastro de Advogado"));
    r.texto1 = QStringLiteral("Ativo");
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaAdvAgenda(const QString& inicial)
{
    Roteiro r = roteiroAdvogados(this, 45, inicial, false, QStringLiteral("Cadastro de Advogado"));
    r.texto1 = QStringLiteral("Ativo");
    r.texto2 = QStringLiteral("1");
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaSocio(const QString& inicial)
{
    return escolheCom(inicial, roteiroAdvogados(this, 17, inicial, false, {}, QStringLiteral("Sócio")));
}

QString TForm_entrcad::IniciaUsuarios(const QString& inicial, bool multi)
{
    if (recusaChamada()) return inicial;
    bool ok = false;
    QString r;
    {
        Chamada chamada(*this);
        // Every user at first; "P" lists the active ones (mode 65).
        const ComandoEntrada usuarios = UsuariosEntrada();
        abreLista(65, usuarios.sql, usuarios.params, QStringLiteral("Codigo"), false);
        AtualizaGrid(QStringLiteral("Codigo"));
        posicionaAoMostrar(inicial);
        habilitaMarcacao(multi);
        ok = executa(QStringLiteral("Selecione um Usuário"));
        r = resultado(ok, inicial, false);
    }
    if (ok) restricaoClientes(r);
    return r;
}

QString TForm_entrcad::IniciaContato(const QString& inicial)
{
    Roteiro r;
    r.modo = 9;
    r.titulo = QStringLiteral("Selecione um Contato ");
    r.prepara = [this, inicial] {
        entrcad::esconde({Label1, indiceB});
        Label2->setText(QStringLiteral("Contato"));
        Label3->setText(QStringLiteral("Descrição que contenha:"));
        Edit1->setText(inicial);
    };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaSolicitante(const QString& cliente, const QString& inicial)
{
    Roteiro r;
    r.modo = 38;
    r.valor2 = cliente;
    r.chave = QStringLiteral("Nome");
    r.titulo = QStringLiteral("Cadastro de Solicitantes");
    r.posicionaInicial = true;
    r.prepara = [this, cliente] {
        entrcad::esconde({Label1, indiceB, Label3, Edit2, Label4, Edit3, Label5, Edit4, btn_LimparCamposNomeRazao});
        Label2->setText(QStringLiteral("Nome do Solicitante"));
        // The client stays in the hidden box for "P".
        Edit4->setText(cliente);
    };
    r.ajusta = [this] { cxGridEntrada->setSort(0, Qt::AscendingOrder); };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaOutraParte(const QString& inicial)
{
    Roteiro r;
    r.modo = 11;
    r.prepara = [this, inicial] { preparaTabelaCodigos(inicial); };
    r.depoisOk = [this] {
        if (CodigoSelecionado.trimmed().isEmpty() && fonte()->isActive() && !fonte()->isEmpty())
            ui::warning(QStringLiteral("O código do registro selecionado está em branco ou vazio.\nPor favor, faça a "
                                       "correção dele no cadastro de Outras Partes em: \nArquivos >> Processos/Pastas >> "
                                       "Contatos e Outras Partes >> Outra Parte."));
    };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaNaoClienteTabelado(const QString& inicial)
{
    Roteiro r;
    r.modo = 46;
    r.prepara = [this, inicial] {
        preparaTabelaCodigos(inicial);
        const QString parametro = QStringLiteral("RestringeQtdPesqOutraPNaoCli");
        if (core::datamGer().LeParametroLogico(parametro))
            m_limite = std::max(0, core::datamGer().LeParametroInteiro(parametro));
    };
    return escolheCom(inicial, r);
}

// --- validators ---

namespace {

// A client's or supplier's name (the first column, else the second) for a
// typed code; whoever is not marked foreign, found or not, first passes the
// CPF/CNPJ check. Not found: naoAchado tells the user.
QString nomeCadastradoEntrcad(db::RecordSet& rs, const QString& codigo, const QString& primeira, const QString& segunda,
                       const std::function<void()>& naoAchado)
{
    const bool achou = rs.isActive() && !rs.isEmpty();
    const bool estrangeiro = achou && rs.findField(QStringLiteral("Ing")) && rs.value(QStringLiteral("Ing")).toBool();
    if (!estrangeiro && !core::ConfereCPFCNPJ(codigo)) return {};
    if (!achou) {
        naoAchado();
        return {};
    }
    const QString nome = rs.value(primeira).toString().trimmed();
    return nome.isEmpty() ? rs.value(segunda).toString().trimmed() : nome;
}

} // namespace

QString TForm_entrcad::askcad(const QString& codigo)
{
    return validaPrimeiraLinha(1, codigo, [&codigo](db::RecordSet& rs) {
        return nomeCadastradoEntrcad(rs, codigo, QStringLiteral("Nome"), QStringLiteral("Razao"), [] {
            // Yes opens nothing: including the client is the registry's work.
            ui::confirm(QStringLiteral("Cliente Não cadastrado. Deseja Inclui-lo ?"));
        });
    });
}

QString TForm_entrcad::askFor(const QString& codigo)
{
    return validaPrimeiraLinha(2, codigo, [&codigo](db::RecordSet& rs) {
        return nomeCadastradoEntrcad(rs, codigo, QStringLiteral("Razao"), QStringLiteral("Nome"),
                              [] { ui::error(QStringLiteral("Fornecedor não Cadastrado.")); });
    });
}

QString TForm_entrcad::askPasta(const QString& codigo)
{
    return validaPrimeiraLinha(18, codigo, [&codigo](db::RecordSet& rs) -> QString {
        if (rs.isActive() && !rs.isEmpty()) {
            const QString descricao = rs.value(QStringLiteral("Descricao")).toString();
            return descricao.isEmpty() ? QStringLiteral(" ") : descricao;
        }
        ui::error(QStringLiteral("Pasta \"") + codigo + QStringLiteral("\" não Cadastrada."));
        return {};
    });
}

} // namespace lavrix::ui_common
