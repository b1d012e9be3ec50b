object Form1: TForm1
  Left = 312
  Top = 172
  Width = 765
  Height = 700
  Caption = '拼圖'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  Icon = 'icon'
  object Image1: TImage
    Left = 24
    Top = 24
    Width = 360
    Height = 360
    AutoSize = True
    Picture = 'puzzle'
    OnMouseDown = Image1MouseDown
  end
  object ComboBox1: TComboBox
    Left = 32
    Top = 400
    Width = 145
    Height = 21
    Style = csDropDownList
    ItemHeight = 13
    Items = (
      '3 x 3'
      '4 x 4'
      '5 x 5'
      '6 x 6'
      '8 x 8'
      '9 x 9'
      '10 x 10')
    ItemIndex = 0
    TabOrder = 0
    OnChange = ComboBox1Change
  end
  object Image2: TImage
    Left = 400
    Top = 24
    Width = 105
    Height = 105
    Picture = 'puzzle'
    Visible = False
  end
  object Button1: TButton
    Left = 200
    Top = 400
    Width = 75
    Height = 25
    Caption = 'Start'
    TabOrder = 1
    OnClick = Button2Click
  end
  object Image3: TImage
    Left = 408
    Top = 136
    Width = 105
    Height = 105
  end
end
